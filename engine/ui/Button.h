#pragma once
// A pressable element: a press and release on it (without dragging away)
// calls every handler of onClick, when it is interactable. It looks pressed
// while held and greyed when not interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // What a completed press does; also the way tools and tests press it.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }

    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace engine
