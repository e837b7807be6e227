#include "engine/system/ScreenSleep.h"

#include <SDL.h>

namespace engine {

void ScreenSleep::KeepAwake() {
    // The hint covers video started later; the call covers video already running
    // and does nothing without it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_DisableScreenSaver();
}

}  // namespace engine
