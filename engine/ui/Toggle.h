#pragma once
// A switch with an on/off state. Its handlers run only when the state really
// changes; a press flips it.
#include "engine/ui/UiEvent.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class Toggle : public Component {
public:
    UiEvent<bool> onValueChanged;
    bool interactable = true;
    // Shown while on (a check mark or a knob); optional.
    GameObject* checkmark = nullptr;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) {
        if (value == isOn_) return;
        isOn_ = value;
        onValueChanged.Invoke(isOn_);
    }
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    void Press() {
        if (interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
    }

private:
    bool isOn_ = false;
};

}  // namespace engine
