/*
 * Scrolls by shifting the content's anchoredPosition; how far it has scrolled is not stored but
 * measured by Offset() from the laid-out rectangles. Setters, the wheel, drags and the per-frame
 * update all turn their wish into a change of offset and hand it to MoveBy, which drops the axes
 * that are switched off. While dragging_ is set, Drag alone steers and LateUpdate stands back;
 * afterwards LateUpdate springs an overshoot back or lets the content glide. Drag builds up
 * velocity_, LateUpdate spends it, and the other ways of moving reset it first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float STOP_SPEED = 1;  // canvas units per second below which a glide ends
constexpr float SETTLED = 0.5f;  // canvas units of overshoot that count as back at the end

// The pull of the pointer past an end, shrinking the further it goes.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize but never reaches it: in a view of 100, a pull of 100 shows as
    // about 35.5.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// Rectangles are worked out in floats, so a hair past an end counts as at it.
float OvershootOf(float offset, float scrollable) {
    constexpr float HAIR = 0.001f;
    if (offset < -HAIR) return offset;
    if (offset > scrollable + HAIR) return offset - scrollable;
    return 0;
}

}  // namespace

// Ends a drag and puts stretched content back at its end at once, without the spring.
void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
    ClampToEnds();
}

Rect ScrollRect::ViewRect() const {
    if (viewport) return viewport->CanvasRect();
    const auto* own = gameObject().GetComponent<RectTransform>();
    return own ? own->CanvasRect() : Rect{};
}

Vector2 ScrollRect::Offset() const {
    if (!content) return {};
    const Rect view = ViewRect(), box = content->CanvasRect();
    // Canvas y runs up, so a content top at 620 over a view top at 500 means 120 scrolled down.
    return {view.x - box.x, box.yMax() - view.yMax()};
}

Vector2 ScrollRect::Scrollable() const {
    if (!content) return {};
    const Rect view = ViewRect(), box = content->CanvasRect();
    return {std::max(0.0f, box.width - view.width), std::max(0.0f, box.height - view.height)};
}

float ScrollRect::ScrollableHeight() const { return Scrollable().y; }
float ScrollRect::ScrollableWidth() const { return Scrollable().x; }

void ScrollRect::MoveBy(Vector2 offsetDelta) {
    if (!content) return;
    // The signs differ because a growing offset moves the content left but up.
    if (horizontal) content->anchoredPosition.x -= offsetDelta.x;
    if (vertical) content->anchoredPosition.y += offsetDelta.y;
}

Vector2 ScrollRect::Overshoot() const {
    const Vector2 offset = Offset(), scrollable = Scrollable();
    // A switched-off axis must report 0: MoveBy could not remove its overshoot, and LateUpdate
    // would try each frame and never get to the glide.
    return {horizontal ? OvershootOf(offset.x, scrollable.x) : 0, vertical ? OvershootOf(offset.y, scrollable.y) : 0};
}

void ScrollRect::ClampToEnds() { MoveBy(Overshoot() * -1); }

float ScrollRect::verticalNormalizedPosition() const {
    const float scrollable = ScrollableHeight();
    // Content that fits counts as being at the top, which also avoids dividing by zero.
    if (scrollable <= 0) return 1;
    return std::clamp(1 - Offset().y / scrollable, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    // With 400 to scroll, position 0.25 gives an offset of 300.
    const float target = (1 - std::clamp(position, 0.0f, 1.0f)) * ScrollableHeight();
    StopMovement();
    MoveBy({0, target - Offset().y});
}

void ScrollRect::ScrollTo(const RectTransform& child) {
    if (!content) return;
    const Rect view = ViewRect(), target = child.CanvasRect();
    const Vector2 offset = Offset(), scrollable = Scrollable();
    // Adds the distance between the two centres to the present offset; the clamp leaves a child
    // near an end off centre rather than scrolling too far.
    const Vector2 wanted{std::clamp(offset.x + target.Center().x - view.Center().x, 0.0f, scrollable.x),
                         std::clamp(offset.y + view.Center().y - target.Center().y, 0.0f, scrollable.y)};
    StopMovement();
    MoveBy(wanted - offset);
}

void ScrollRect::Scroll(float notches) {
    if (!content || !isActiveAndEnabled()) return;
    StopMovement();
    // The wheel moves x only in a view that scrolls horizontally alone.
    MoveBy({horizontal && !vertical ? notches * scrollSensitivity : 0, -notches * scrollSensitivity});
    ClampToEnds();
}

void ScrollRect::BeginDrag() {
    if (!content) return;
    dragging_ = true;
    StopMovement();
    dragOffset_ = Offset();
}

void ScrollRect::Drag(Vector2 screenDelta) {
    if (!dragging_ || !content) return;
    // The content follows the finger: a drag up moves it up, which is further down the list.
    dragOffset_ = dragOffset_ + Vector2{-screenDelta.x, -screenDelta.y};
    const Vector2 scrollable = Scrollable();
    const Rect view = ViewRect();
    Vector2 shown = dragOffset_;
    if (elastic) {
        // Stretching starts from the raw pointer track, not from the shown offset, so it does not
        // compound from event to event. With 400 to scroll and a view of 100, a track at 500 shows
        // the content at about 435.5.
        shown.x = std::clamp(dragOffset_.x, 0.0f, scrollable.x) + RubberBand(OvershootOf(dragOffset_.x, scrollable.x), view.width);
        shown.y = std::clamp(dragOffset_.y, 0.0f, scrollable.y) + RubberBand(OvershootOf(dragOffset_.y, scrollable.y), view.height);
    } else {
        shown = {std::clamp(dragOffset_.x, 0.0f, scrollable.x), std::clamp(dragOffset_.y, 0.0f, scrollable.y)};
    }
    const Vector2 before = Offset();
    MoveBy(shown - before);
    const float dt = Time::DeltaTime();
    if (dt > 0) {
        // Measured from what the content really did, so pushing against a hard end adds no speed.
        // The blend smooths out jerks: a frame of 0.016 s counts for 16 percent.
        const Vector2 moved = Offset() - before;
        const Vector2 frameVelocity = moved / dt;
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10));
    }
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    // With inertia the velocity stays for LateUpdate to glide on.
    if (!inertia) StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!content || dragging_) return;
    const float dt = Time::DeltaTime();
    if (dt <= 0) return;
    const Vector2 overshoot = Overshoot();
    if (overshoot.x != 0 || overshoot.y != 0) {
        StopMovement();
        if (!elastic) {
            ClampToEnds();
            return;
        }
        // Spring back: most of the way within `elasticity` seconds.
        const float keep = std::pow(0.05f, dt / std::max(elasticity, 0.01f));
        // `keep` is the share of overshoot left after this frame; the power makes it independent
        // of frame rate. With elasticity 0.1, 0.05 s leaves about 22 percent and 0.1 s leaves 5.
        Vector2 back = overshoot * (1 - keep);
        // The decay alone would never reach zero, so the last bit is covered in one step.
        if (std::abs(overshoot.x) * keep < SETTLED) back.x = overshoot.x;
        if (std::abs(overshoot.y) * keep < SETTLED) back.y = overshoot.y;
        MoveBy(back * -1);
        return;
    }
    if (!inertia || velocity_.Magnitude() < STOP_SPEED) {
        StopMovement();
        return;
    }
    MoveBy(velocity_ * dt);
    // A rate of 0.135 leaves 13.5 percent of the speed after one second, whatever the frame
    // length.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (!elastic) ClampToEnds();
}

}  // namespace engine
