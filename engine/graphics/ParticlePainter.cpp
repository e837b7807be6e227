/*
 * Draws each visible particle of a system as a sprite centred on its mapped position, with the
 * system's own sprite or else the shared dot. Size, colour and position are worked out per
 * particle; scale and base turn come once from the map.
 */
#include "engine/graphics/ParticlePainter.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

void ParticlePainter::Draw(Renderer& renderer, const ParticleSystem& system, const UiTransform& toScreen,
                           const Sprite& dot) {
    const Sprite& sprite = system.sprite.texture ? system.sprite : dot;
    if (!sprite.texture || sprite.source.width <= 0) return;
    // The size sets the width, and the height follows from the sprite's shape.
    const float aspect = sprite.source.height / sprite.source.width;
    const float pixelsPerUnit = toScreen.AxisScale().x;
    const float baseRotation = toScreen.ScreenRotation();
    const bool turns = system.sprite.texture != nullptr;  // the dot is round
    constexpr float SCREEN_W = Renderer::REFERENCE_WIDTH, SCREEN_H = Renderer::REFERENCE_HEIGHT;
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const Color colour = system.ColorOf(particle);
        if (colour.a <= 0) continue;
        const float width = system.SizeOf(particle) * pixelsPerUnit;
        if (width <= 0) continue;
        const float height = width * aspect;
        const Vector2 centre = toScreen.Apply(particle.position);
        // Tests a full width and height from the centre, not half, to leave room for turning: a
        // 40-pixel square at 45 degrees reaches about 28.
        if (centre.x + width < 0 || centre.x - width > SCREEN_W || centre.y + height < 0 || centre.y - height > SCREEN_H) {
            continue;
        }
        DrawOptions options;
        options.tint = colour;
        if (turns) options.rotation = baseRotation - particle.rotation;
        renderer.Draw(*sprite.texture, sprite.source, {centre.x - width / 2, centre.y - height / 2, width, height},
                      options);
    }
}

}  // namespace engine
