#pragma once
// The reference screen. Every screen position the engine hands around
// (pointer events, interface layout, drawing) is in pixels of this portrait
// frame, origin at the top-left, y growing downward; the window shows it scaled.
namespace engine {

struct ScreenSpace {
    static constexpr int REFERENCE_WIDTH = 720;
    static constexpr int REFERENCE_HEIGHT = 1280;
};

}  // namespace engine
