#pragma once
// A vertical scroll view: the content rectangle moves inside the viewport
// (which clips it) by dragging or the mouse wheel. verticalNormalizedPosition
// is 1 at the top of the content and 0 at its bottom.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: this object's own rectangle
    bool vertical = true;
    bool horizontal = false;
    float scrollSensitivity = 60;  // canvas units per wheel notch
    bool inertia = true;
    float decelerationRate = 0.135f;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Scrolls so that the child rectangle is in view (centred where possible).
    void ScrollTo(const RectTransform& child);
    // How far the content can move, in canvas units (0 when it fits).
    float ScrollableHeight() const;
    void StopMovement() { velocity_ = 0; }

protected:
    float velocity_ = 0;
};

}  // namespace engine
