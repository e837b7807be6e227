/*
 * Counts the time held in Update, while each new press resets the count and the flags that
 * OnPointerClick and Update read.
 */
#include "engine/ui/RepeatButton.h"

#include "engine/core/Time.h"

namespace engine {

void RepeatButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    heldTime_ = 0;
    nextRepeat_ = repeatInterval;
    repeated_ = false;
    stopped_ = false;
}

void RepeatButton::OnPointerClick(const PointerEvent& event) {
    if (!repeated_) Button::OnPointerClick(event);
}

void RepeatButton::Update() {
    if (!onRepeat || !IsPressed() || stopped_ || repeatInterval <= 0) return;
    heldTime_ += Time::DeltaTime();
    // Catches up after a long frame: 0.5 seconds at an interval of 0.15 makes three calls, unless
    // onRepeat answers false sooner.
    while (heldTime_ >= nextRepeat_ && !stopped_) {
        nextRepeat_ += repeatInterval;
        repeated_ = true;
        stopped_ = !onRepeat();
    }
}

}  // namespace engine
