/*
 * Paints two small icons from circles and lines. Both hand a drawing function to Drawn, which asks
 * the current renderer for the picture under a key, and both place their parts around a centre
 * with OnCircle.
 */
#include "game/ui/UiArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/graphics/SceneRenderer.h"
#include "engine/render/PixelCanvas.h"

namespace game {

namespace {

using engine::Color32;
using engine::PixelCanvas;
using engine::Vector2;

// The key is what the renderer knows the picture by, so two different drawings must not share one.
engine::Sprite Drawn(const std::string& key, const std::function<PixelCanvas()>& draw) {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return {};
    return renderer->Picture("ui." + key, draw);
}

Vector2 OnCircle(Vector2 centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

}  // namespace

engine::Sprite UiArt::Gear() {
    return Drawn("gear", [] {
        PixelCanvas canvas(64, 64);
        const Vector2 centre{32, 32};
        const Color32 metal = Color32::Hex(0xE8ECF4);
        for (int tooth = 0; tooth < 8; ++tooth) {
            const float angle = float(tooth) * std::numbers::pi_v<float> / 4;
            // The teeth start at radius 14, inside the disc of radius 20 painted next, so their
            // inner ends are hidden and they join it without a gap.
            canvas.DrawLine(OnCircle(centre, 14, angle), OnCircle(centre, 26, angle), 10, metal);
        }
        canvas.FillCircle(centre, 20, metal);
        canvas.FillCircle(centre, 8, Color32::Hex(0x33415E));
        return canvas;
    });
}

engine::Sprite UiArt::SpinnerRing() {
    return Drawn("spinner", [] {
        PixelCanvas canvas(96, 96);
        const Vector2 centre{48, 48};
        for (int dot = 0; dot < 8; ++dot) {
            const float angle = float(dot) * std::numbers::pi_v<float> / 4;
            // Alpha runs from 60 to 60 + 7 * 27 = 249, so it stays within a byte; more dots or a
            // bigger step could wrap round. The last dot's radius is 8.2, and 34 + 8.2 keeps it
            // inside the 48 from centre to edge.
            const uint8_t alpha = uint8_t(60 + dot * 27);
            canvas.FillCircle(OnCircle(centre, 34, angle), 4.0f + float(dot) * 0.6f, Color32(255, 255, 255, alpha));
        }
        return canvas;
    });
}

}  // namespace game
