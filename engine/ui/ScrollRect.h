#pragma once
// A scroll view: the content rectangle moves inside the viewport (which clips
// it, in drawing and for the pointer) by dragging or the mouse wheel. verticalNormalizedPosition is 1 at the
// top of the content and 0 at its bottom. A drag past either end stretches
// elastically and springs back on release; a released drag glides on
// (inertia) and slows down by decelerationRate per second.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: this object's own rectangle
    bool vertical = true;
    bool horizontal = false;
    float scrollSensitivity = 60;  // canvas units per wheel notch
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool elastic = true;
    float elasticity = 0.1f;  // seconds to spring most of the way back

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Scrolls so that the child rectangle is in view (centred where possible).
    void ScrollTo(const RectTransform& child);
    // How far the content can move, in canvas units (0 when it fits).
    float ScrollableHeight() const;
    float ScrollableWidth() const;
    void StopMovement() { velocity_ = {}; }
    Vector2 velocity() const { return velocity_; }

    // The mouse wheel: notches up (positive) move towards the top of the content.
    void Scroll(float notches);
    // A drag of the pointer in reference screen pixels (y down).
    void BeginDrag();
    void Drag(Vector2 screenDelta);
    void EndDrag();
    bool IsDragging() const { return dragging_; }

    // A touch stops a glide; a drag moves the content with the pointer.
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent&) override { BeginDrag(); }
    void OnDrag(const PointerEvent& event) override { Drag(event.delta); }
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }

    // The viewport's layout rectangle in canvas units.
    Rect ViewRect() const;

protected:
    void OnDisable() override;
    void LateUpdate() override;

    Vector2 velocity_{};

private:
    // How far the content has moved from its rest at the top-left, per axis:
    // 0 at the top (left), the scrollable extent at the bottom (right).
    Vector2 Offset() const;
    Vector2 Scrollable() const;
    void MoveBy(Vector2 offsetDelta);
    // Offset beyond the ends per axis (0 inside).
    Vector2 Overshoot() const;
    void ClampToEnds();

    bool dragging_ = false;
    Vector2 dragOffset_{};  // where the pointer alone would have put the content
};

}  // namespace engine
