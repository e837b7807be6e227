/*
 * Hands out the field's particle prefabs by passing each request straight to EffectPresets, so
 * callers on the field need not know the art library.
 */
#include "game/field/FieldEffects.h"

#include "game/art/EffectPresets.h"

namespace game {

std::vector<engine::Prefab> FieldEffects::HitParticles() { return EffectPresets::HitEffects(); }

engine::Prefab FieldEffects::DeadParticle() { return EffectPresets::DeathEffect(); }

engine::Prefab FieldEffects::LandingParticle() { return EffectPresets::LandingEffect(); }

engine::Prefab FieldEffects::MergeParticle(int number) { return EffectPresets::MergeEffect(number); }

}  // namespace game
