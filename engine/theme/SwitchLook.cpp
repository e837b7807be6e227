/*
 * Moves position_ at a steady rate towards the toggle's state each frame and shows it through an
 * easing curve.
 */
#include "engine/theme/SwitchLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

void SwitchLook::Awake() {
    toggle_ = gameObject().GetComponent<Toggle>();
    position_ = toggle_ && toggle_->isOn() ? 1 : 0;
    Show();
}

void SwitchLook::LateUpdate() {
    if (!toggle_) return;
    const float target = toggle_->isOn() ? 1 : 0;
    // A frame of 0.03 s moves a quarter of the way, as the glide takes 0.12 s.
    const float step = Time::DeltaTime() / GLIDE_SECONDS;
    position_ = target > position_ ? std::min(target, position_ + step) : std::max(target, position_ - step);
    Show();
}

void SwitchLook::Show() {
    // Slow at both ends: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay.
    const float eased = position_ * position_ * (3 - 2 * position_);
    if (knob) knob->anchoredPosition.x = -travel + 2 * travel * eased;
    if (track) track->color = Color::Lerp(offColor, onColor, eased);
}

}  // namespace engine
