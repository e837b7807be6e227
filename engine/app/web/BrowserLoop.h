#pragma once
// The web build's loop: the browser calls for one engine frame per display frame (a page may
// not block), and the page's visibility reaches the game as a pause, which saves.
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

class BrowserLoop {
public:
    // The browser window's size in CSS pixels: the window to open, filling the page.
    static WindowOptions PageWindow();
    // Hands the engine to the browser and never returns; the engine must live on.
    [[noreturn]] static void Run(Engine& engine);
};

}  // namespace engine
