/*
 * Computes where an element lies by recursion through its parents: CanvasRect asks the parent for
 * its rectangle and LayoutIn places this one inside it. The scaled and screen versions build on
 * that result. Nothing is cached, so a changed anchor, size or scale shows in the next call, and
 * each call costs a climb up the tree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void RectTransform::SetAnchors(Vector2 min, Vector2 max, Vector2 newPivot) {
    anchorMin = min;
    anchorMax = max;
    pivot = newPivot;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f});
    // With a parent 720 wide, left 20 and right 40, the size delta is -60 and the offset -10: the
    // width becomes 660, centred on 350, so it spans 20 to 680.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position) {
    // Using one point for both anchors makes their span zero, so sizeDelta is the full size. The
    // pivot matches too: anchor {1, 1} puts the element's top right corner on the parent's.
    SetAnchors(anchor, anchor, anchor);
    sizeDelta = size;
    anchoredPosition = position;
}

// Looks one level up only; a parent without a RectTransform gives null, and CanvasRect then lays
// out against the full reference screen.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::CanvasRect() const {
    const RectTransform* parent = ParentRect();
    return LayoutIn(parent ? parent->CanvasRect()
                           : Rect{0, 0, float(Renderer::REFERENCE_WIDTH), float(Renderer::REFERENCE_HEIGHT)});
}

Rect RectTransform::LayoutIn(Rect area) const {
    const float left = area.x + anchorMin.x * area.width;
    const float right = area.x + anchorMax.x * area.width;
    const float bottom = area.y + anchorMin.y * area.height;
    const float top = area.y + anchorMax.y * area.height;
    // The anchors' span plus sizeDelta, so a negative delta makes the element smaller than the
    // span.
    const Vector2 size{right - left + sizeDelta.x, top - bottom + sizeDelta.y};
    const Vector2 pivotPoint{left + (right - left) * pivot.x + anchoredPosition.x,
                             bottom + (top - bottom) * pivot.y + anchoredPosition.y};
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::CanvasScale() const {
    const Vector3 own = transform().localScale();
    const RectTransform* parent = ParentRect();
    const Vector2 above = parent ? parent->CanvasScale() : Vector2{1, 1};
    return {own.x * above.x, own.y * above.y};
}

Rect RectTransform::DrawnCanvasRect() const {
    // Each scale acts about its own object's pivot on everything below it, so
    // apply them from this object up to the canvas.
    Rect drawn = CanvasRect();
    for (const RectTransform* level = this; level; level = level->ParentRect()) {
        const Vector3 scale = level->transform().localScale();
        if (scale.x == 1 && scale.y == 1) continue;
        // An ancestor's pivot is taken from its unscaled layout, because the scales above it are
        // applied to the result in later rounds. A rectangle from 100 to 200 with a middle pivot
        // and scale 2 becomes 50 to 250.
        const Rect laid = level == this ? drawn : level->CanvasRect();
        const Vector2 centre{laid.x + laid.width * level->pivot.x, laid.y + laid.height * level->pivot.y};
        drawn = {centre.x + (drawn.x - centre.x) * scale.x, centre.y + (drawn.y - centre.y) * scale.y,
                 drawn.width * scale.x, drawn.height * scale.y};
    }
    return drawn;
}

Rect RectTransform::ScreenRect() const {
    const Rect drawn = DrawnCanvasRect();
    // Flipping y turns the top edge into the rectangle's origin: on a height of 1280, a bottom of
    // 100 and a height of 200 give y 980.
    return {drawn.x, float(Renderer::REFERENCE_HEIGHT) - drawn.yMax(), drawn.width, drawn.height};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Rect r = ScreenRect();
    // In y-down pixels yMax is the lower edge, so the bottom corners use it.
    return {Vector2{r.x, r.yMax()}, Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.xMax(), r.yMax()}};
}

Vector2 RectTransform::CanvasToScreen(Vector2 canvas) {
    return {canvas.x, float(Renderer::REFERENCE_HEIGHT) - canvas.y};
}

Vector2 RectTransform::ScreenToCanvas(Vector2 screen) {
    return {screen.x, float(Renderer::REFERENCE_HEIGHT) - screen.y};
}

}  // namespace engine
