#pragma once
// A switch with an on/off state. Its handlers run only when the state really
// changes; a press flips it. The checkmark object is shown exactly while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    // Shown while on (a check mark or a knob); optional.
    GameObject* checkmark = nullptr;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void Press() {
        if (interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
    }

    void OnPointerClick(const PointerEvent&) override { Press(); }

protected:
    void Awake() override { ShowCheckmark(); }

private:
    void ShowCheckmark();
    bool isOn_ = false;
};

}  // namespace engine
