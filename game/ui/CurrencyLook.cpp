/*
 * Draws the coin and the gem as 48×48 pixel pictures from simple shapes. Both go through one
 * helper that hands the drawing function to the current scene renderer under a key.
 */
#include "game/ui/CurrencyLook.h"

#include <functional>
#include <string>

#include "engine/graphics/SceneRenderer.h"
#include "engine/math/Vector2.h"
#include "engine/render/PixelCanvas.h"

namespace game {
namespace {

using engine::Color32;

engine::Sprite Drawn(const std::string& key, const std::function<engine::PixelCanvas()>& draw) {
    // Without a renderer the drawing function is not run and the sprite stays empty.
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return {};
    return renderer->Picture("currency." + key, draw);
}

}  // namespace

engine::Sprite CurrencyLook::Coin() {
    return Drawn("coin", [] {
        engine::PixelCanvas canvas(48, 48);
        // A darker disc two pixels lower than the face; what shows beneath the face reads as the
        // coin's edge.
        canvas.FillCircle({24, 25}, 22, Color32::Hex(0xB87400));
        canvas.FillCircle({24, 23}, 22, engine::Paint::Vertical(Color32::Hex(0xFFE98A), Color32::Hex(0xF2A818)));
        canvas.StrokeCircle({24, 23}, 15, 2.5f, Color32::Hex(0xD08A0C));
        canvas.FillRoundedRect({21, 13, 6, 20}, 3, Color32::Hex(0xFFF6C8));
        return canvas;
    });
}

engine::Sprite CurrencyLook::Gem() {
    return Drawn("gem", [] {
        engine::PixelCanvas canvas(48, 48);
        // Five triangles share these corners, so the facets meet without gaps. They darken from
        // the top facet to the lower right one, as if lit from above.
        const engine::Vector2 leftTop{12, 8}, rightTop{36, 8}, left{3, 19}, right{45, 19}, middle{24, 19}, bottom{24, 44};
        canvas.FillTriangle(leftTop, rightTop, middle, Color32::Hex(0xB8F4FF));
        canvas.FillTriangle(leftTop, left, middle, Color32::Hex(0x6FE0FA));
        canvas.FillTriangle(rightTop, right, middle, Color32::Hex(0x6FE0FA));
        canvas.FillTriangle(left, middle, bottom, Color32::Hex(0x2FB5E8));
        canvas.FillTriangle(middle, right, bottom, Color32::Hex(0x1C8CCB));
        return canvas;
    });
}

}  // namespace game
