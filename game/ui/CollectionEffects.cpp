/*
 * Assembles the four particle prefabs of the celebration: three confetti bursts that differ only
 * in name, colour and direction, and one cloud of sparkles. Each prefab carries a function that
 * adds a particle system to the root it is given and fills in its settings. Both kinds start from
 * the same helper, which holds the settings they share.
 */
#include "game/ui/CollectionEffects.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/theme/ThemeArt.h"
#include "game/ui/CollectionArt.h"

namespace game {

namespace {

engine::ParticleSystem& Effect(engine::GameObject& root) {
    auto& effect = root.AddComponent<engine::ParticleSystem>();
    // In front of the panel that announces the hero.
    effect.drawOverInterface = true;
    effect.stepsPerSecond = CollectionEffects::STEPS_PER_SECOND;
    return effect;
}

// Captures by copy, since the prefab keeps the function after this call and its parameters are
// gone.
engine::Prefab Confetti(const char* name, engine::Color colour, float direction) {
    return engine::Prefab(name, [=](engine::GameObject& root) {
        auto& confetti = Effect(root);
        confetti.sprite = CollectionArt::Confetti();
        confetti.burstCount = 26;
        confetti.lifetime = {1.6f, 2.6f};
        confetti.speed = {1.6f, 3.4f};
        confetti.direction = direction;
        confetti.spread = 70;
        confetti.gravity = {0, -1.1f};
        confetti.drag = 0.9f;
        confetti.startColor = colour;
        // The end colour is the same hue at zero alpha, so a piece fades out without changing
        // colour.
        confetti.endColor = colour.WithAlpha(0);
        confetti.startSize = 0.055f;
        confetti.endSize = 0.04f;
        confetti.spin = {-400, 400};
        confetti.emitRadius = 0.1f;
    });
}

}  // namespace

std::vector<engine::Prefab> CollectionEffects::Celebration() {
    return {
        Confetti("ConfettiLeft", engine::Color::Hex(0xFF6B8B), 120),
        Confetti("ConfettiRight", engine::Color::Hex(0x46D3F5), 60),
        Confetti("ConfettiUp", engine::Color::Hex(0xFFD23F), 90),
        engine::Prefab("Sparkles", [](engine::GameObject& root) {
            auto& sparkles = Effect(root);
            sparkles.sprite = engine::ThemeArt::Star();
            sparkles.burstCount = 14;
            // Sparkles follow the opening burst as well: 6 a second for 2.5 seconds comes to about
            // 15 more on top of the first 14.
            sparkles.emissionRate = 6;
            sparkles.duration = 2.5f;
            sparkles.lifetime = {0.6f, 1.1f};
            sparkles.speed = {0.2f, 0.6f};
            sparkles.gravity = {0, 0};
            sparkles.emitRadius = 0.7f;
            sparkles.startColor = engine::Color::Hex(0xFFF2A8);
            sparkles.endColor = engine::Color::Hex(0xFFC83D, 0);
            sparkles.startSize = 0.09f;
            sparkles.endSize = 0.02f;
            sparkles.spin = {-90, 90};
        }),
    };
}

}  // namespace game
