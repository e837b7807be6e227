/*
 * Paints the interface's sprites in code on a PixelCanvas. Each public function gives Drawn a key
 * and a drawing function, and Drawn asks the current SceneRenderer for the picture. Later shapes
 * cover earlier ones, so the light panel's border, the button's lip and the knob's shadow are
 * painted first.
 */
#include "engine/theme/ThemeArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/graphics/SceneRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/theme/Theme.h"

namespace engine {
namespace {

// Without a current renderer the drawing function never runs and the sprite is a default one.
// Anything that changes the drawing belongs in the key, as Pill's height does.
Sprite Drawn(const std::string& key, const std::function<PixelCanvas()>& draw) {
    SceneRenderer* renderer = SceneRenderer::Current();
    if (!renderer) return {};
    return renderer->Picture("theme." + key, draw);
}

Color32 Grey(int level, uint8_t alpha = 255) { return {uint8_t(level), uint8_t(level), uint8_t(level), alpha}; }

// Even-odd test: counts the edges crossed by a ray from p towards greater x. An odd count means
// inside, which also holds for concave outlines such as the star.
bool InsidePolygon(const Vector2* points, int count, Vector2 p) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        // Only an edge with its ends on different sides of p.y passes, so a horizontal edge never
        // causes a division by zero. For the edge (0,0) to (10,10) and p = (2,5) the crossing is
        // at x = 5, right of p, so inside flips.
        if ((points[i].y > p.y) != (points[j].y > p.y) &&
            p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) + points[i].x) {
            inside = !inside;
        }
    }
    return inside;
}

// A polygon in one colour, its edges smoothed by 4×4 samples a pixel (no
// seams, unlike triangles laid side by side).
void FillPolygon(PixelCanvas& canvas, const Vector2* points, int count, Color32 colour) {
    constexpr int SAMPLES = 4;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            int hits = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    hits += InsidePolygon(points, count,
                                          {x + (sx + 0.5f) / SAMPLES, y + (sy + 0.5f) / SAMPLES});
                }
            }
            // Coverage becomes opacity: 8 of 16 samples inside blend at 0.5.
            if (hits) canvas.BlendPixel(x, y, colour, float(hits) / (SAMPLES * SAMPLES));
        }
    }
}

}  // namespace

Sprite ThemeArt::LightPanel() {
    return Drawn("panel.light", [] {
        constexpr float SIZE = 96, RADIUS = 26;
        PixelCanvas canvas{int(SIZE), int(SIZE)};
        canvas.FillRoundedRect({0, 0, SIZE, SIZE}, RADIUS, Color32::From(Theme::PANEL_BORDER));
        // The inset of 4 leaves the border showing as a ring, and the radius shrinks by the same 4
        // to keep that ring even round the corners.
        canvas.FillRoundedRect({4, 4, SIZE - 8, SIZE - 8}, RADIUS - 4,
                               Paint::Vertical(Color32::From(Theme::PANEL), Color32::From(Theme::PANEL_SHADE)));
        return canvas;
    });
}

Sprite ThemeArt::DarkPanel() {
    return Drawn("panel.dark", [] {
        constexpr float SIZE = 96, RADIUS = 26;
        PixelCanvas canvas{int(SIZE), int(SIZE)};
        canvas.FillRoundedRect({0, 0, SIZE, SIZE}, RADIUS, Color32::From(Theme::DARK_PANEL));
        canvas.StrokeRoundedRect({0, 0, SIZE, SIZE}, RADIUS, 2, Color32(255, 255, 255, 60));
        return canvas;
    });
}

Sprite ThemeArt::ButtonFace() {
    return Drawn("button", [] {
        constexpr float WIDTH = 80, HEIGHT = 80, RADIUS = 22;
        PixelCanvas canvas{int(WIDTH), int(HEIGHT)};
        canvas.FillRoundedRect({0, BUTTON_LIP, WIDTH, HEIGHT - BUTTON_LIP}, RADIUS, Grey(150));
        canvas.FillRoundedRect({0, 0, WIDTH, HEIGHT - BUTTON_LIP}, RADIUS, Paint::Vertical(Grey(255), Grey(226)));
        // A soft sheen across the top half.
        canvas.FillRoundedRect({6, 4, WIDTH - 12, (HEIGHT - BUTTON_LIP) * 0.42f}, RADIUS - 6,
                               Paint::Vertical(Color32(255, 255, 255, 90), Color32(255, 255, 255, 0)));
        return canvas;
    });
}

Sprite ThemeArt::Rounded() {
    return Drawn("rounded", [] {
        PixelCanvas canvas(64, 64);
        canvas.FillRoundedRect({0, 0, 64, 64}, ROUNDED_BORDER, Grey(255));
        return canvas;
    });
}

Sprite ThemeArt::Pill(int height) {
    return Drawn("pill." + std::to_string(height), [height] {
        const float h = float(height);
        // Twice as wide as high, so a straight middle remains to stretch: Pill(40) is 80×40, with
        // end radii of 20 and 40 texels between them.
        PixelCanvas canvas(height * 2, height);
        canvas.FillRoundedRect({0, 0, h * 2, h}, h / 2, Paint::Vertical(Grey(255), Grey(225)));
        return canvas;
    });
}

Sprite ThemeArt::Knob() {
    return Drawn("knob", [] {
        PixelCanvas canvas(56, 56);
        canvas.FillCircle({28, 30.5f}, 24, Color32(0, 0, 0, 60));
        canvas.FillCircle({28, 28}, 23, Paint::Vertical(Grey(255), Grey(236)));
        return canvas;
    });
}

Sprite ThemeArt::Background() {
    return Drawn("background", [] {
        PixelCanvas canvas(4, 256);
        canvas.FillRect({0, 0, 4, 256},
                        Paint::Vertical(Color32::From(Theme::BACKGROUND_TOP), Color32::From(Theme::BACKGROUND_BOTTOM)));
        return canvas;
    });
}

Sprite ThemeArt::Star() {
    return Drawn("star", [] {
        PixelCanvas canvas(48, 48);
        const Vector2 centre{24, 25};
        Vector2 points[10];
        for (int i = 0; i < 10; ++i) {
            const float radius = i % 2 == 0 ? 22.0f : 9.5f;
            // Starts at -90 degrees, which is up because y grows downwards, and steps by 36
            // degrees. Even points take the outer radius, so point 0 is (24, 3).
            const float angle = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
            points[i] = {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        }
        FillPolygon(canvas, points, 10, Grey(255));
        return canvas;
    });
}

}  // namespace engine
