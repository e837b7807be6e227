#include "game/field/SpriteFactory.h"

#include "engine/graphics/SceneRenderer.h"

namespace game {

engine::Sprite SpriteFactory::Get(const std::string& key, const std::function<engine::PixelCanvas()>& draw,
                                  engine::Vector2 pivot, float pixelsPerUnit, engine::TextureFilter filter) {
    engine::SceneRenderer* scene = engine::SceneRenderer::Current();
    if (!scene) return {};
    auto texture = scene->Art(key, draw, filter);
    if (!texture) return {};
    return engine::Sprite::Whole(std::move(texture), pivot, pixelsPerUnit);
}

void SpriteFactory::Forget(const std::string& key) {
    if (engine::SceneRenderer* scene = engine::SceneRenderer::Current()) scene->ForgetArt(key);
}

}  // namespace game
