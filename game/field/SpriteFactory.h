#pragma once
// Sprites of code-drawn pictures, drawn once per key and kept by the scene
// renderer for as long as its renderer lives. Without a scene renderer (tests
// that draw nothing) the sprite has no texture.
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace game {

class SpriteFactory {
public:
    // Nearest sampling keeps pixel art crisp; smooth interface shapes take Linear.
    static engine::Sprite Get(const std::string& key, const std::function<engine::PixelCanvas()>& draw,
                              engine::Vector2 pivot, float pixelsPerUnit,
                              engine::TextureFilter filter = engine::TextureFilter::Nearest);
    // Lets go of a key's picture: its texture goes with the last sprite showing it.
    static void Forget(const std::string& key);
};

}  // namespace game
