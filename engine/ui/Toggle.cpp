/*
 * Stores the state and updates the checkmark before the handlers run, so that they find both
 * already in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    ShowCheckmark();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace engine
