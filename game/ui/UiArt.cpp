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
using engine::Paint;
using engine::PixelCanvas;
using engine::Vector2;

engine::Sprite Drawn(const std::string& key, const std::function<PixelCanvas()>& draw) {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return {};
    auto texture = renderer->Art("ui." + key, draw);
    if (!texture) return {};
    return engine::Sprite::Whole(std::move(texture));
}

Vector2 OnCircle(Vector2 centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

}  // namespace

engine::Sprite UiArt::Rounded() {
    return Drawn("rounded", [] {
        PixelCanvas canvas(64, 64);
        canvas.FillRoundedRect({0, 0, 64, 64}, ROUNDED_BORDER, Color32(255, 255, 255));
        return canvas;
    });
}

engine::Sprite UiArt::Coin() {
    return Drawn("coin", [] {
        PixelCanvas canvas(64, 64);
        canvas.FillCircle({32, 32}, 30, Paint::Vertical(Color32::Hex(0xFFE066), Color32::Hex(0xE09A10)));
        canvas.StrokeCircle({32, 32}, 30, 3, Color32::Hex(0x9A6200));
        canvas.StrokeCircle({32, 32}, 21, 2.5f, Color32::Hex(0xB87A08));
        canvas.FillRoundedRect({28, 20, 8, 24}, 3, Color32::Hex(0xFFF2B0));
        return canvas;
    });
}

engine::Sprite UiArt::Gem() {
    return Drawn("gem", [] {
        PixelCanvas canvas(64, 64);
        const Vector2 leftTop{14, 12}, rightTop{50, 12}, left{4, 26}, right{60, 26}, bottom{32, 60};
        const Color32 light = Color32::Hex(0x9EF0FF), mid = Color32::Hex(0x3CC8F0), dark = Color32::Hex(0x1A7FC0);
        canvas.FillTriangle(leftTop, rightTop, {32, 26}, light);
        canvas.FillTriangle(leftTop, left, {32, 26}, mid);
        canvas.FillTriangle(rightTop, right, {32, 26}, mid);
        canvas.FillTriangle(left, {32, 26}, bottom, mid);
        canvas.FillTriangle(right, {32, 26}, bottom, dark);
        canvas.Outline(Color32::Hex(0x0E4A78));
        return canvas;
    });
}

engine::Sprite UiArt::Gear() {
    return Drawn("gear", [] {
        PixelCanvas canvas(64, 64);
        const Vector2 centre{32, 32};
        const Color32 metal = Color32::Hex(0xE8ECF4);
        for (int tooth = 0; tooth < 8; ++tooth) {
            const float angle = float(tooth) * std::numbers::pi_v<float> / 4;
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
        // Eight dots, brighter towards the head, one per step of the indicator.
        for (int dot = 0; dot < 8; ++dot) {
            const float angle = float(dot) * std::numbers::pi_v<float> / 4;
            const uint8_t alpha = uint8_t(60 + dot * 27);
            canvas.FillCircle(OnCircle(centre, 34, angle), 4.0f + float(dot) * 0.6f, Color32(255, 255, 255, alpha));
        }
        return canvas;
    });
}

engine::Sprite UiArt::Knob() {
    return Drawn("knob", [] {
        PixelCanvas canvas(48, 48);
        canvas.FillCircle({24, 24}, 22, Paint::Vertical(Color32(255, 255, 255), Color32::Hex(0xD8DDE8)));
        return canvas;
    });
}

}  // namespace game
