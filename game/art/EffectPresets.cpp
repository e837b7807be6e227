/*
 * Describes the field's particle bursts as prefabs, whose builder functions fill in a root object
 * when one is made. Effects fall into two kinds by how they end. The hits do not start by
 * themselves and set no stop action, so a pool can play them again; the death, landing and merge
 * bursts destroy their root when they finish. Where a burst has several layers, the extra ones are
 * child objects, and the root's particles must outlast them.
 */
#include "game/art/EffectPresets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/art/ArtLibrary.h"

namespace game {

namespace {

using engine::Color;
using engine::ParticleSystem;

// Adds the component and sets just its picture and sorting order. The reference goes back to the
// caller, which tunes the rest; whatever it leaves out keeps the particle system's defaults.
ParticleSystem& AddParticles(engine::GameObject& object, ParticleShape shape, int sortingOrder) {
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.sortingOrder = sortingOrder;
    particles.sprite = ArtLibrary::Particle(shape);
    return particles;
}

// A pooled hit: a quick burst that waits to be played again.
ParticleSystem& HitBurst(engine::GameObject& root, ParticleShape shape) {
    // The values set here are shared starting points, and a hit may override them afterwards, as
    // HitSlash does with its drag.
    auto& burst = AddParticles(root, shape, EffectPresets::EFFECT_SORTING_ORDER);
    burst.playOnAwake = false;
    burst.emitRadius = 0.15f;
    burst.drag = 2;
    return burst;
}

// Parenting the new object to the root makes it follow the root's position and go away with it.
ParticleSystem& Child(engine::GameObject& root, const char* name, ParticleShape shape, int sortingOrder) {
    engine::GameObject& child = root.scene().CreateObject(name, &root.transform());
    return AddParticles(child, shape, sortingOrder);
}

}  // namespace

std::vector<engine::Prefab> EffectPresets::HitEffects() {
    return {
        engine::Prefab("HitSparks", [](engine::GameObject& root) {
            auto& sparks = HitBurst(root, ParticleShape::Spark);
            sparks.burstCount = 12;
            sparks.lifetime = {0.18f, 0.38f};
            sparks.speed = {2.5f, 5.5f};
            sparks.gravity = {0, -5};
            sparks.startColor = Color::Hex(0xFFF3A0);
            // The second argument is the alpha: ending at 0 lets the particles fade out instead of
            // vanishing at the end of their life.
            sparks.endColor = Color::Hex(0xFF8A1E, 0);
            sparks.startSize = 0.3f;
            sparks.endSize = 0.08f;
            sparks.spin = {-360, 360};
        }),
        engine::Prefab("HitSlash", [](engine::GameObject& root) {
            auto& slash = HitBurst(root, ParticleShape::Streak);
            slash.burstCount = 8;
            slash.lifetime = {0.15f, 0.3f};
            slash.speed = {3, 6};
            slash.gravity = {0, 0};
            // Replaces the drag of 2 from HitBurst. These streaks start fastest of the four hits,
            // and the stronger drag pulls them up short.
            slash.drag = 4;
            slash.startColor = Color::Hex(0xFFFFFF);
            slash.endColor = Color::Hex(0x9AD8FF, 0);
            slash.startSize = 0.45f;
            slash.endSize = 0.15f;
            slash.spin = {-90, 90};
        }),
        engine::Prefab("HitStars", [](engine::GameObject& root) {
            auto& stars = HitBurst(root, ParticleShape::Star);
            stars.burstCount = 7;
            stars.lifetime = {0.3f, 0.55f};
            stars.speed = {1.8f, 3.8f};
            // The other three hits leave direction and spread at their defaults; this one sets a
            // heading and a fan around it.
            stars.direction = 90;
            stars.spread = 200;
            stars.gravity = {0, -7};
            stars.startColor = Color::Hex(0xFFD24A);
            stars.endColor = Color::Hex(0xFF5AA8, 0);
            stars.startSize = 0.26f;
            stars.endSize = 0.12f;
            stars.spin = {-240, 240};
        }),
        engine::Prefab("HitPuff", [](engine::GameObject& root) {
            auto& puff = HitBurst(root, ParticleShape::Puff);
            puff.burstCount = 6;
            puff.lifetime = {0.25f, 0.45f};
            puff.speed = {0.8f, 2};
            // Positive gravity makes the dust drift upward, where the sparks and stars fall.
            puff.gravity = {0, 0.8f};
            puff.startColor = Color::Hex(0xFFFFFF, 0.9f);
            puff.endColor = Color::Hex(0xC8C0E0, 0);
            puff.startSize = 0.22f;
            // The puff more than doubles in size as it fades, while the other hits shrink.
            puff.endSize = 0.5f;
        }),
    };
}

engine::Prefab EffectPresets::DeathEffect() {
    return engine::Prefab("DeadParticle", [](engine::GameObject& root) {
        // The root lives longest, so its removal takes the children with it once all have played.
        auto& stars = AddParticles(root, ParticleShape::Star, DEATH_SORTING_ORDER);
        stars.burstCount = 36;
        // The upper limit of 1.3 seconds must stay above the children's 0.9 and 1.1, because the
        // root's end removes them even in mid-flight.
        stars.lifetime = {0.6f, 1.3f};
        stars.speed = {2, 7};
        stars.gravity = {0, -4};
        stars.drag = 1.2f;
        stars.startColor = Color::Hex(0xFFE066);
        stars.endColor = Color::Hex(0xFF4FA0, 0);
        stars.startSize = 0.42f;
        stars.endSize = 0.1f;
        stars.emitRadius = 0.5f;
        stars.spin = {-300, 300};
        // Set on the root alone. The children need no stop action, since destroying the root
        // removes them too.
        stars.stopAction = ParticleSystem::StopAction::Destroy;

        auto& smoke = Child(root, "Smoke", ParticleShape::Puff, DEATH_SORTING_ORDER);
        smoke.burstCount = 14;
        smoke.lifetime = {0.5f, 0.9f};
        smoke.speed = {0.6f, 1.8f};
        smoke.gravity = {0, 1.2f};
        smoke.startColor = Color::Hex(0xFFFFFF, 0.85f);
        smoke.endColor = Color::Hex(0x8A7AA8, 0);
        smoke.startSize = 0.5f;
        smoke.endSize = 1.1f;
        smoke.emitRadius = 0.6f;

        auto& coins = Child(root, "Coins", ParticleShape::Coin, DEATH_SORTING_ORDER);
        coins.burstCount = 10;
        coins.lifetime = {0.7f, 1.1f};
        coins.speed = {3, 5.5f};
        coins.direction = 90;
        coins.spread = 120;
        coins.gravity = {0, -11};
        coins.startColor = Color::White();
        // White leaves the coin picture's own colours untouched, so only the alpha changes over
        // its life.
        coins.endColor = Color::White().WithAlpha(0);
        coins.startSize = 0.26f;
        coins.endSize = 0.22f;
        coins.spin = {-180, 180};
    });
}

engine::Prefab EffectPresets::LandingEffect() {
    return engine::Prefab("LandingParticle", [](engine::GameObject& root) {
        auto& ring = AddParticles(root, ParticleShape::Puff, EFFECT_SORTING_ORDER);
        ring.burstCount = 14;
        ring.lifetime = {0.3f, 0.5f};
        // The narrow speed range keeps the particles at nearly the same distance from the middle,
        // which makes the burst read as a ring.
        ring.speed = {1.6f, 2.4f};
        ring.gravity = {0, 0};
        ring.drag = 3;
        ring.startColor = Color::Hex(0xFFFFFF, 0.9f);
        ring.endColor = Color::Hex(0xB8F0FF, 0);
        ring.startSize = 0.16f;
        ring.endSize = 0.3f;
        ring.stopAction = ParticleSystem::StopAction::Destroy;

        auto& sparkles = Child(root, "Sparkles", ParticleShape::Spark, EFFECT_SORTING_ORDER);
        sparkles.burstCount = 6;
        // Ends by 0.45 seconds, inside the ring's 0.5, so the root does not cut the sparkles off.
        sparkles.lifetime = {0.25f, 0.45f};
        sparkles.speed = {1, 2.5f};
        sparkles.direction = 90;
        sparkles.spread = 120;
        sparkles.gravity = {0, -2};
        sparkles.startColor = Color::Hex(0xB8F0FF);
        sparkles.endColor = Color::Hex(0x6A8CFF, 0);
        sparkles.startSize = 0.22f;
        sparkles.endSize = 0.06f;
    });
}

// Number 0 gives 12 stars, 10 gives 42, and 36 or more gives 120; negative numbers count as 0.
int EffectPresets::MergeStarCount(int number) { return 12 + 3 * std::clamp(number, 0, 36); }

engine::Prefab EffectPresets::MergeEffect(int number) {
    // The number is captured by value because the builder runs after this call has returned.
    return engine::Prefab("MergeParticle", [number](engine::GameObject& root) {
        // Runs from 0 to 1 with the same limits as MergeStarCount, so count and strength level off
        // together. The cast comes before the division, which would otherwise drop the fraction.
        // Number 18 gives 0.5: lives up to 0.85 seconds, speeds up to 5.5 and a starting size of
        // 0.32.
        const float grade = static_cast<float>(std::clamp(number, 0, 36)) / 36;
        auto& stars = AddParticles(root, ParticleShape::Star, MERGE_SORTING_ORDER);
        stars.burstCount = MergeStarCount(number);
        stars.lifetime = {0.35f, 0.6f + 0.5f * grade};
        stars.speed = {1.5f, 3.5f + 4 * grade};
        stars.gravity = {0, -3};
        stars.drag = 2;
        stars.startColor = Color::Hex(0xFFF3A0);
        stars.endColor = Color::Hex(0xFF9F40, 0);
        stars.startSize = 0.22f + 0.2f * grade;
        stars.endSize = 0.05f;
        stars.emitRadius = 0.2f;
        stars.spin = {-240, 240};
        stars.stopAction = ParticleSystem::StopAction::Destroy;
    });
}

}  // namespace game
