#include "engine/app/web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace engine {
namespace {

Engine* running = nullptr;
double lastFrameMs = 0;

void RunFrame() {
    const double now = emscripten_get_now();
    // A tab in the background gets no frames; coming back must not replay the whole absence at once.
    const double seconds = std::clamp((now - lastFrameMs) / 1000.0, 0.0, 0.1);
    lastFrameMs = now;
    running->Frame(static_cast<float>(seconds));
    if (running->QuitRequested()) emscripten_cancel_main_loop();
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    running->SetApplicationPaused(event->hidden != 0);
    return EM_FALSE;
}

// Closing the tab: the last changes are saved and handed to the browser's storage.
const char* Unloading(int, const void*, void*) {
    running->SetApplicationPaused(true);
    return nullptr;
}

}  // namespace

WindowOptions BrowserLoop::PageWindow() {
    WindowOptions options;
    options.width = EM_ASM_INT({ return window.innerWidth; });
    options.height = EM_ASM_INT({ return window.innerHeight; });
    return options;
}

void BrowserLoop::Run(Engine& engine) {
    running = &engine;
    lastFrameMs = emscripten_get_now();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    emscripten_set_beforeunload_callback(nullptr, Unloading);
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
    emscripten_set_main_loop(RunFrame, 0, 1);
    __builtin_unreachable();
}

}  // namespace engine
