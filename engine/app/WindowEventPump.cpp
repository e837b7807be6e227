/*
 * Drains SDL's event queue at the start of a frame and hands what it finds to the engine, the
 * pointer input, the wheel handler, the back key or the renderer. Window positions go through the
 * renderer first, so the receivers see reference coordinates. Events that pause or resume meet in
 * SetPaused, which passes on changes only.
 */
#include "engine/app/WindowEventPump.h"

#include <SDL.h>

#include "engine/app/BackKey.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"

namespace engine {

void WindowEventPump::OnFrameStart() {
    // Cleared before the queue is read, so a press lasts for one frame.
    BackKey::SetPressedThisFrame(false);
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void WindowEventPump::Handle(const SDL_Event& event) {
    auto toReference = [this](int x, int y) {
        return renderer_.WindowToReference({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_QUIT: engine_.Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) PointerInput::Instance().PointerDown(toReference(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Kept even with no button held, because the wheel case below needs to know where the
            // mouse is.
            lastMouse_ = toReference(event.motion.x, event.motion.y);
            if (event.motion.state & SDL_BUTTON_LMASK) PointerInput::Instance().PointerMove(lastMouse_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) PointerInput::Instance().PointerUp(toReference(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            if (wheel_) wheel_(lastMouse_, event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; skipping them makes one press count once.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                BackKey::SetPressedThisFrame(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: renderer_.RedrawAll(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
                case SDL_WINDOWEVENT_EXPOSED: renderer_.RedrawAll(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void WindowEventPump::SetPaused(bool paused) {
    // Minimising can bring both a minimised and a focus-lost event; the second one stops here.
    if (paused == paused_) return;
    paused_ = paused;
    // The button may be released while the game is away, so a gesture under way is dropped, not
    // left held.
    if (paused) PointerInput::Instance().Cancel();
    engine_.SetApplicationPaused(paused);
}

}  // namespace engine
