#pragma once
// Keeps the device's screen from dimming or sleeping while the game runs.
namespace engine {

class ScreenSleep {
public:
    // Takes effect at once when video runs, and otherwise when it starts.
    static void KeepAwake();
};

}  // namespace engine
