#pragma once
// The interface's way into the pointer: a raycaster, asked before the
// world's, that finds the topmost graphic catching the pointer under a point
// (canvases by sortingOrder, later-drawn elements first, masks respected) and
// walks up from it to the first pointer handler (a button, toggle,
// interactable slider, scroll view or a game component). A catching graphic
// without a handler above it still claims the point, so a dialog's backdrop
// keeps the world beneath from the pointer. It also routes the mouse wheel to
// the scroll view under the pointer.
//
// Add it to the engine with engine.AddSystem<UiInput>(); it joins the
// engine's PointerInput (adding one if there is none).
#include "engine/core/EngineSystem.h"
#include "engine/input/PointerRaycaster.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;

class UiInput : public EngineSystem, public PointerRaycaster {
public:
    static constexpr int PRIORITY = WORLD_PRIORITY + 100;

    UiInput();
    ~UiInput() override;

    // The running engine's interface input; one is added to it if the engine has none.
    static UiInput& Instance();

    PointerHit Raycast(Vector2 screen) override;
    int Priority() const override { return PRIORITY; }

    // Wheel notches (positive: away from the user, towards the top of a list)
    // at a screen point; false when no scroll view is there.
    bool Scroll(Vector2 screen, float notches);

    // The topmost graphic catching the pointer at a screen point, or null.
    static Graphic* TopmostGraphic(Scene& scene, Vector2 screen);

private:
    static inline UiInput* instance_ = nullptr;
};

}  // namespace engine
