#pragma once
// Game time as the engine's loop advances it. Timers of the game add
// FixedDeltaTime() in 32-bit floats, exactly as the fixed step is taken, so a
// 3-second timer of 0.02 s steps fires on the 151st step.

namespace engine {

class Time {
public:
    static constexpr float FixedDeltaTime() { return FIXED_DELTA_TIME; }
    // Length of the current frame in game seconds.
    static float DeltaTime() { return deltaTime_; }
    // Game seconds since the engine started.
    static double TimeSinceStart() { return timeSinceStart_; }
    static long FrameCount() { return frameCount_; }

    static constexpr float FIXED_DELTA_TIME = 0.02f;

private:
    friend class Engine;
    static inline float deltaTime_ = 0;
    static inline double timeSinceStart_ = 0;
    static inline long frameCount_ = 0;
};

}  // namespace engine
