/*
 * Fetches pictures by key from the current scene renderer and wraps them as sprites. Pivot and
 * scale are set on the sprite handed back, at each call.
 */
#include "game/field/SpriteFactory.h"

#include "engine/graphics/SceneRenderer.h"

namespace game {

engine::Sprite SpriteFactory::Get(const std::string& key, const std::function<engine::PixelCanvas()>& draw,
                                  engine::Vector2 pivot, float pixelsPerUnit, engine::TextureFilter filter) {
    engine::SceneRenderer* scene = engine::SceneRenderer::Current();
    if (!scene) return {};
    engine::Sprite sprite = scene->Picture(key, draw, filter);
    // A renderer may be there and still give no texture; callers then get the same empty sprite as
    // without one.
    if (!sprite.texture) return {};
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void SpriteFactory::Forget(const std::string& key) {
    if (engine::SceneRenderer* scene = engine::SceneRenderer::Current()) scene->ForgetArt(key);
}

}  // namespace game
