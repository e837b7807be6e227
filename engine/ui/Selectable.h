#pragma once
// What pressable widgets share: whether they take presses, the pressed state
// that the drawing pass shows (the target graphic darker and the whole widget
// a little smaller while held; greyed while not interactable), and the
// handing on of drags: a drag that starts on a widget inside a scroll view
// scrolls the view, and the press then clicks nothing.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class Graphic;
class ScrollRect;

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    // Darkened while pressed; null: the Graphic on the same object.
    Graphic* targetGraphic = nullptr;

    bool IsPressed() const { return pressed_ && interactable; }
    // Shown greyed by the drawing pass.
    bool LooksDisabled() const { return !interactable; }
    // The graphic the pressed look darkens.
    Graphic* PressTarget() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    bool pressed_ = false;

private:
    ScrollRect* EnclosingScrollRect() const;
    ScrollRect* dragRelay_ = nullptr;
};

}  // namespace engine
