#pragma once
// The particle effects of the field, in the art library's look
// (game/art/EffectPresets): the hit effects on the monster (pooled, played on
// demand), the burst where a monster dies and the ring where a new hero lands
// after a REBORN and the stars of a merge (these remove themselves when they
// have played).
#include <vector>

#include "engine/core/Prefab.h"

namespace game {

class FieldEffects {
public:
    static std::vector<engine::Prefab> HitParticles();
    static engine::Prefab DeadParticle();
    static engine::Prefab LandingParticle();
    static engine::Prefab MergeParticle(int number);
};

}  // namespace game
