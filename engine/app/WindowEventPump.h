#pragma once
// Turns the window's SDL events into the engine's: the mouse (and touch,
// which SDL also reports as the mouse) into PointerInput gestures in reference
// coordinates, the wheel into scrolling, Escape or the phone's back key into
// BackKey, a close into Quit, and minimising, losing focus or going to the
// background (and back) into application pause (and resume), once each way;
// a window uncovered or a renderer reset into a whole redraw.
#include <functional>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

class Engine;
class Renderer;

class WindowEventPump : public EngineSystem {
public:
    using WheelHandler = std::function<void(Vector2 screen, float notches)>;

    WindowEventPump(Engine& engine, Renderer& renderer) : engine_(engine), renderer_(renderer) {}
    // Where wheel notches go (the interface's scroll views); positive scrolls up.
    void SetWheelHandler(WheelHandler handler) { wheel_ = std::move(handler); }

    void OnFrameStart() override;

private:
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);

    Engine& engine_;
    Renderer& renderer_;
    WheelHandler wheel_;
    Vector2 lastMouse_;
    bool paused_ = false;
};

}  // namespace engine
