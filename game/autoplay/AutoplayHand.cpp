/*
 * Turns a gesture plan into pointer events, one step for each Advance. Tap and Drag only store the
 * plan and start the approach; Advance then follows the grip, presses, and either releases on the
 * next step or carries to the drop point. A gesture that finishes or gives up goes through End.
 */
#include "game/autoplay/AutoplayHand.h"

#include "engine/input/PointerInput.h"

namespace game {

void AutoplayHand::Tap(engine::Vector2 at) {
    Drag({[at]() -> std::optional<engine::Vector2> { return at; }, [] { return true; }, {}, {}});
    // Set after Drag, which clears it. Without it the hand would enter Carry and call the tap's
    // empty drop function, which throws.
    tapping_ = true;
}

void AutoplayHand::Drag(DragPlan plan) {
    plan_ = std::move(plan);
    tapping_ = false;
    heldFrames_ = 0;
    phase_ = Phase::Approach;
}

bool AutoplayHand::MoveToward(engine::Vector2 target) {
    const engine::Vector2 way = target - position_;
    const float distance = way.Magnitude();
    // Landing exactly on a near target prevents overshooting and a division by a zero distance.
    if (distance <= PIXELS_PER_FRAME) {
        position_ = target;
        return true;
    }
    position_ = position_ + way * (PIXELS_PER_FRAME / distance);
    return false;
}

void AutoplayHand::End() {
    phase_ = Phase::Idle;
    // The hand is idle and its plan cleared before the callback runs, so the callback may start
    // another gesture without losing it.
    const std::function<void()> ended = std::move(plan_.onEnd);
    plan_ = {};
    if (ended) ended();
}

void AutoplayHand::Advance() {
    engine::PointerInput& pointer = engine::PointerInput::Instance();
    switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::Approach: {
            const std::optional<engine::Vector2> grip = plan_.grip();
            if (!grip) return End();
            if (!MoveToward(*grip)) return;
            if (!plan_.canPress()) {
                // Giving up here sends no pointer event, since nothing was pressed yet.
                if (++heldFrames_ > MAX_HOLD_FRAMES) End();
                return;
            }
            pointer.PointerDown(position_);
            heldFrames_ = 0;
            phase_ = tapping_ ? Phase::TapRelease : Phase::Carry;
            return;
        }
        case Phase::TapRelease:
            pointer.PointerUp(position_);
            return End();
        case Phase::Carry: {
            const std::optional<engine::Vector2> drop = plan_.drop();
            const bool there = drop && MoveToward(*drop);
            if (drop) pointer.PointerMove(position_);
            // Frames count as held only once the finger is over the target. A lost target releases
            // where the finger is.
            if (!drop || (there && (plan_.canRelease() || ++heldFrames_ > MAX_HOLD_FRAMES))) {
                pointer.PointerUp(position_);
                End();
            }
            return;
        }
    }
}

}  // namespace game
