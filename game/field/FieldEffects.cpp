#include "game/field/FieldEffects.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"

namespace game {

namespace {

constexpr int EFFECT_SORTING_ORDER = 200;

engine::ParticleSystem& AddParticles(engine::GameObject& root) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.sortingOrder = EFFECT_SORTING_ORDER;
    return particles;
}

engine::Prefab Sparks(const char* name, engine::Color start, engine::Color end, int count, float size) {
    return engine::Prefab(name, [=](engine::GameObject& root) {
        auto& sparks = AddParticles(root);
        sparks.playOnAwake = false;
        sparks.burstCount = count;
        sparks.lifetime = {0.18f, 0.4f};
        sparks.speed = {2.5f, 5.5f};
        sparks.gravity = {0, -5};
        sparks.drag = 2;
        sparks.startColor = start;
        sparks.endColor = end;
        sparks.startSize = size;
        sparks.endSize = size * 0.2f;
        sparks.emitRadius = 0.15f;
    });
}

}  // namespace

std::vector<engine::Prefab> FieldEffects::HitParticles() {
    return {
        Sparks("HitSparks", engine::Color::Hex(0xFFF3A0), engine::Color::Hex(0xFF8A1E, 0), 14, 0.2f),
        Sparks("HitFlash", engine::Color::Hex(0xFFFFFF), engine::Color::Hex(0x9AD8FF, 0), 10, 0.28f),
    };
}

engine::Prefab FieldEffects::DeadParticle() {
    return engine::Prefab("DeadParticle", [](engine::GameObject& root) {
        auto& burst = AddParticles(root);
        burst.burstCount = 60;
        burst.lifetime = {0.5f, 1.1f};
        burst.speed = {2, 7};
        burst.gravity = {0, -3};
        burst.drag = 1.2f;
        burst.startColor = engine::Color::Hex(0xFFD04A);
        burst.endColor = engine::Color::Hex(0xB02A6B, 0);
        burst.startSize = 0.45f;
        burst.endSize = 0.08f;
        burst.emitRadius = 0.6f;
        burst.stopAction = engine::ParticleSystem::StopAction::Destroy;
    });
}

engine::Prefab FieldEffects::LandingParticle() {
    return engine::Prefab("LandingParticle", [](engine::GameObject& root) {
        auto& ring = AddParticles(root);
        ring.burstCount = 18;
        ring.lifetime = {0.3f, 0.5f};
        ring.speed = {1.5f, 2.2f};
        ring.gravity = {0, 0};
        ring.startColor = engine::Color::Hex(0xB8F0FF);
        ring.endColor = engine::Color::Hex(0x6A8CFF, 0);
        ring.startSize = 0.16f;
        ring.endSize = 0.04f;
        ring.stopAction = engine::ParticleSystem::StopAction::Destroy;
    });
}

}  // namespace game
