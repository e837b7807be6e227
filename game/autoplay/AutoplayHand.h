#pragma once
// The bot's finger. It plays gestures through the engine's pointer input one
// step a frame, moving at a person's pace, so the scene gets exactly what a
// player's finger gives it: a tap is a press and a release, a drag a press,
// moves past the drag threshold and a release.
#include <functional>
#include <optional>
#include <utility>

#include "engine/math/Vector2.h"

namespace game {

class AutoplayHand {
public:
    // Reference pixels a frame: about 1,400 px/s at 60 frames per second, a brisk finger.
    static constexpr float PIXELS_PER_FRAME = 24;
    // A drag waits at most this many frames over its target for the target to be ready.
    static constexpr int MAX_HOLD_FRAMES = 120;

    // Where the finger should go now; nothing when the target is gone (the gesture ends there).
    using Aim = std::function<std::optional<engine::Vector2>()>;
    // Whether pressing or letting go now would do what the gesture is for.
    using Ready = std::function<bool()>;

    // The finger follows what it is after, since heroes move: it presses on `grip` once `canPress`
    // says so, carries to `drop` and lets go there once `canRelease` says so. A wait for either
    // ends after MAX_HOLD_FRAMES.
    struct DragPlan {
        Aim grip;
        Ready canPress;
        Aim drop;
        Ready canRelease;
        std::function<void()> onEnd = {};  // after the gesture, however it ended
    };

    void Tap(engine::Vector2 at);
    void Drag(DragPlan plan);

    bool Busy() const { return phase_ != Phase::Idle; }
    // One frame of the gesture.
    void Advance();

    engine::Vector2 Position() const { return position_; }
    bool Pressed() const { return phase_ == Phase::Carry || phase_ == Phase::TapRelease; }

private:
    enum class Phase { Idle, Approach, TapRelease, Carry };

    // Moves the finger one frame's way toward a point; true once there.
    bool MoveToward(engine::Vector2 target);
    void End();

    Phase phase_ = Phase::Idle;
    engine::Vector2 position_{360, 640};
    bool tapping_ = false;
    DragPlan plan_;
    int heldFrames_ = 0;
};

}  // namespace game
