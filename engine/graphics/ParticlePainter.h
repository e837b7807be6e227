#pragma once
// Draws the particles of one system through a map from the system's own
// space (units) to the screen: the world camera's for world effects, the
// interface's for effects inside a canvas.
#include "engine/render/Sprite.h"
#include "engine/ui/UiTransform.h"

namespace engine {

class ParticleSystem;
class Renderer;

class ParticlePainter {
public:
    // `dot` is drawn for systems without a sprite of their own.
    static void Draw(Renderer& renderer, const ParticleSystem& system, const UiTransform& toScreen, const Sprite& dot);
};

}  // namespace engine
