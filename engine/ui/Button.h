#pragma once
// A pressable element: a press and release on it (without dragging away)
// calls every handler of onClick, when it is interactable. It looks pressed
// while held and dimmed when not interactable.
#include "engine/ui/UiEvent.h"
#include "engine/core/Component.h"

namespace engine {

class Graphic;

class Button : public Component {
public:
    UiEvent<> onClick;
    bool interactable = true;
    // Tinted for the pressed and disabled looks; null: the Graphic on the same object.
    Graphic* targetGraphic = nullptr;

    // What a completed press does; also the way tools and tests press it.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }
};

}  // namespace engine
