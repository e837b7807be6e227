#pragma once
// The particle effects of the field, in the art library's look
// (game/art/EffectPresets): the hit effects on the monster (pooled, played on
// demand), the burst where a monster dies and the ring where a new hero lands
// after a REBORN (both remove themselves when they have played).
#include <vector>

#include "engine/core/Prefab.h"

namespace game {

class FieldEffects {
public:
    static std::vector<engine::Prefab> HitParticles();
    static engine::Prefab DeadParticle();
    static engine::Prefab LandingParticle();
};

}  // namespace game
