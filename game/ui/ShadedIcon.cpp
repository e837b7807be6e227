/*
 * Draws a shape twice on one canvas, the shade first so the white copy lies over it. The renderer
 * keeps pictures by key, so each key must stand for one shape.
 */
#include "game/ui/ShadedIcon.h"

#include "engine/graphics/SceneRenderer.h"

namespace game {

engine::Sprite ShadedIcon::Get(const std::string& key, Shape shape) {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return {};
    return renderer->Picture("icon." + key, [&shape] {
        engine::PixelCanvas canvas(SIZE, SIZE);
        shape(canvas, {0, 3}, engine::Color32{40, 30, 70, 90});
        shape(canvas, {0, 0}, WHITE);
        return canvas;
    });
}

}  // namespace game
