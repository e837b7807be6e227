#pragma once
// The moving part of the theme's switch: slides the knob to the side of the
// toggle's state and blends the track between its off and on colours, in a
// short glide after each change (at once when the object wakes).
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Image;
class RectTransform;
class Toggle;

class SwitchLook : public Component {
public:
    static constexpr float GLIDE_SECONDS = 0.12f;

    Image* track = nullptr;
    RectTransform* knob = nullptr;
    float travel = 26;  // knob offset from the middle at either end
    Color onColor;
    Color offColor;

    // 0 off … 1 on, as drawn.
    float position() const { return position_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Show();
    Toggle* toggle_ = nullptr;
    float position_ = 0;
};

}  // namespace engine
