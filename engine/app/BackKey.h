#pragma once
// The phone's back key (Escape on a desktop): set by the window's event pump
// for the frame in which it was pressed, read by the game's frame callbacks.
namespace engine {

class BackKey {
public:
    static bool WasPressedThisFrame() { return pressed_; }
    // Called by the event pump (and by tests) at the start of a frame.
    static void SetPressedThisFrame(bool pressed) { pressed_ = pressed; }

private:
    static inline bool pressed_ = false;
};

}  // namespace engine
