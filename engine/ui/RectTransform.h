#pragma once
// The layout rectangle of an interface element, laid out against its parent's
// rectangle: anchors (0..1 of the parent), pivot (0..1 of itself), anchored
// position (pivot offset from the anchors' reference point) and size delta
// (size beyond the anchors' span). Canvas units are reference pixels of the
// 720×1280 portrait screen with y growing upward, origin at the canvas's
// bottom-left; the object's Transform scale and rotation apply about the pivot.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Anchors and pivot in one call; the common shapes below.
    void SetAnchors(Vector2 min, Vector2 max, Vector2 newPivot);
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchored at one point of the parent (0..1 each), with a size and an offset.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {0, 0});

    // The parent's RectTransform, or null at a canvas root.
    RectTransform* ParentRect() const;
    // This rectangle in canvas units, before scale and rotation.
    Rect CanvasRect() const;
    // This rectangle laid out in a given parent rectangle (canvas units).
    Rect LayoutIn(Rect parentArea) const;
    // Size of the laid-out rectangle.
    Vector2 Size() const { const Rect r = CanvasRect(); return {r.width, r.height}; }
    // The product of the Transform scales up to the canvas.
    Vector2 CanvasScale() const;
    // The scaled rectangle as drawn, in canvas units.
    Rect DrawnCanvasRect() const;
    // The drawn rectangle in reference screen pixels (y down), as pointer events see it.
    Rect ScreenRect() const;
    // Corners in reference screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> ScreenCorners() const;
    bool ContainsScreenPoint(Vector2 screen) const { return ScreenRect().Contains(screen); }

    // Canvas units (y up) to reference screen pixels (y down) and back.
    static Vector2 CanvasToScreen(Vector2 canvas);
    static Vector2 ScreenToCanvas(Vector2 screen);
};

}  // namespace engine
