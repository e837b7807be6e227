/*
 * Joins two tweens of the object's vertical scale into one repeating sequence, started in Start
 * and kept in a member so that StopBreathing can kill it.
 */
#include "game/ui/Breathing.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace game {

void Breathing::Start() {
    auto& tweens = engine::TweenManager::Instance();
    engine::Transform& body = transform();
    breathingSeq_ = tweens.CreateSequence(&gameObject(), this)
                        .Append(tweens.ScaleAxis(body, engine::TweenManager::Axis::Y, BREATH_SCALE, BREATH_SECONDS))
                        .Append(tweens.ScaleAxis(body, engine::TweenManager::Axis::Y, 1, BREATH_SECONDS));
    // -1 repeats without end; the second tween returns to 1, so rounds join smoothly.
    breathingSeq_.SetLoops(-1);
}

void Breathing::StopBreathing() { breathingSeq_.Kill(); }

}  // namespace game
