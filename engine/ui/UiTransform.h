#pragma once
// A 2D affine map from an interface element's layout space (canvas units,
// y up) to reference screen pixels (y down): what the element's own scale and
// rotation and those of its parents make of its laid-out rectangle. The
// drawing pass and the pointer hit test share it, so what is seen is what is hit.
#include <cmath>
#include <numbers>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct UiTransform {
    // x' = a·x + c·y + tx, y' = b·x + d·y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Canvas units to screen pixels: y flipped about the screen's height.
    static UiTransform CanvasToScreen(float screenHeight) { return {1, 0, 0, -1, 0, screenHeight}; }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    UiTransform Then(const UiTransform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // Scale, then rotation (degrees, counter-clockwise as in the world), about a point.
    UiTransform About(Vector2 point, Vector2 scale, float degrees) const {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        const UiTransform local{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y,
                                point.x - (cs * scale.x * point.x - sn * scale.y * point.y),
                                point.y - (sn * scale.x * point.x + cs * scale.y * point.y)};
        return Then(local);
    }

    // The layout point that lands on a screen point; false when the map is degenerate.
    bool Invert(Vector2 screen, Vector2& layout) const {
        const float det = a * d - b * c;
        if (std::abs(det) < 1e-12f) return false;
        const float x = screen.x - tx, y = screen.y - ty;
        layout = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }

    bool IsAxisAligned() const { return b == 0 && c == 0; }
    // Clockwise on screen, in degrees, as the renderer turns images.
    float ScreenRotation() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
    // Lengths of the mapped layout axes.
    Vector2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }

    // The screen rectangle that bounds a layout rectangle.
    Rect Bounds(Rect layout) const {
        const Vector2 p[4] = {Apply({layout.x, layout.y}), Apply({layout.xMax(), layout.y}),
                              Apply({layout.x, layout.yMax()}), Apply({layout.xMax(), layout.yMax()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vector2& q : p) {
            x0 = std::fmin(x0, q.x), x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y), y1 = std::fmax(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
