#pragma once
// The particle effects of the field, in the art's look: four hit effects
// (golden sparks, a white slash, coloured stars, a dust puff) for the hit
// pools, which play when asked; the monster's death burst (stars, smoke and
// coins), the dust ring where a hero lands and the stars of a merge, which
// remove themselves once played.
#include <vector>

#include "engine/core/Prefab.h"

namespace game {

class EffectPresets {
public:
    static constexpr int EFFECT_SORTING_ORDER = 200;
    // Under the heroes, over the monster.
    static constexpr int DEATH_SORTING_ORDER = 5;
    // Over every hero and the held one.
    static constexpr int MERGE_SORTING_ORDER = 2500;

    static std::vector<engine::Prefab> HitEffects();
    static engine::Prefab DeathEffect();
    static engine::Prefab LandingEffect();
    // Where two heroes merged: more, faster and larger stars the higher the new number.
    static engine::Prefab MergeEffect(int number);
    static int MergeStarCount(int number);
};

}  // namespace game
