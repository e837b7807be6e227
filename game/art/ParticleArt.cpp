/*
 * Paints each particle shape on its own small canvas through a PixelBrush, and gives the shape's
 * name. Draw lays down the broad shape first and the bright highlights after it, since opaque
 * pixels replace what lies below. Name reads a table that runs parallel to the enum.
 */
#include "game/art/ParticleArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/PixelBrush.h"

namespace game {

using engine::Color32;
using engine::Vector2;

namespace {

constexpr Color32 WHITE = Color32::Hex(0xffffff);
constexpr Color32 LIGHT = Color32::Hex(0xd8d8e0);
constexpr Color32 GREY = Color32::Hex(0xa8a8b8);
// Indexed by the enum's value, so the order must match ParticleShape. A shape inserted before Coin
// raises COUNT, and without a new entry here the last name would be empty.
constexpr std::array<std::string_view, ParticleArt::COUNT> NAMES{"spark", "star", "ring", "puff", "streak", "confetti", "coin"};

}  // namespace

engine::PixelCanvas ParticleArt::Draw(ParticleShape shape) {
    engine::PixelCanvas canvas(SIZE, SIZE);
    PixelBrush brush(canvas);
    switch (shape) {
        case ParticleShape::Spark:
            brush.Polygon({{5.5f, 0}, {6.6f, 4.4f}, {11, 5.5f}, {6.6f, 6.6f}, {5.5f, 11}, {4.4f, 6.6f}, {0, 5.5f}, {4.4f, 4.4f}}, LIGHT);
            brush.Rect(4, 4, 3, 3, WHITE);
            break;
        case ParticleShape::Star: {
            std::vector<Vector2> points;
            for (int i = 0; i < 10; ++i) {
                const float radius = i % 2 == 0 ? 5.6f : 2.4f;
                // Ten corners 36 degrees apart alternate between tip and notch. The first is at
                // -90 degrees, which is up because y grows downwards.
                const float angle = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
                // The centre sits at y = 6, not 5.5, because the top tip reaches 5.6 up: it lands
                // at 0.4 instead of just outside the canvas.
                points.push_back({5.5f + radius * std::cos(angle), 6 + radius * std::sin(angle)});
            }
            brush.Polygon(points, LIGHT);
            brush.Rect(5, 5, 1, 2, WHITE);
            break;
        }
        case ParticleShape::Ring:
            brush.Ring(5.5f, 5.5f, 5.5f, 5.5f, 1.6f, WHITE);
            break;
        case ParticleShape::Puff:
            brush.ShadedEllipse(5.5f, 5.5f, 5, 5, {GREY, LIGHT, WHITE, WHITE});
            break;
        case ParticleShape::Streak:
            brush.Polygon({{5.5f, 0}, {7, 5.5f}, {5.5f, 11}, {4, 5.5f}}, LIGHT);
            brush.Rect(5, 2, 1, 7, WHITE);
            break;
        case ParticleShape::Confetti:
            brush.Rect(3, 1, 5, 9, LIGHT);
            brush.Rect(3, 1, 2, 9, WHITE);
            break;
        case ParticleShape::Coin:
            // The dark disc lies half a pixel lower than the gold one painted over it, so a rim
            // shows along the bottom.
            brush.Ellipse(5.5f, 6, 5, 5, Color32::Hex(0xb87400));
            brush.ShadedEllipse(5.5f, 5.5f, 5, 5, Palette::RampOf(0xf5c542));
            brush.Rect(5, 3, 1, 5, Color32::Hex(0xfff6c8));
            break;
    }
    return canvas;
}

std::string_view ParticleArt::Name(ParticleShape shape) { return NAMES[size_t(shape)]; }

}  // namespace game
