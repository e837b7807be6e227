#pragma once
// Makes its object (the monster) swell and shrink without end: vertical scale
// 1 -> 1.1 over a second, back to 1 over a second, from the object's start
// until StopBreathing, which must run before the object is destroyed.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace game {

class Breathing : public engine::Component {
public:
    static constexpr float BREATH_SCALE = 1.1f;
    static constexpr float BREATH_SECONDS = 1;

    // Stops at once, without completing the current breath.
    void StopBreathing();

protected:
    void Start() override;

private:
    engine::Sequence breathingSeq_;
};

}  // namespace game
