/*
 * Holds a colour as four floats that can be tinted, faded and blended; no operation here clamps
 * its result to 0..1.
 */
#pragma once
// An RGBA colour with float channels in 0..1 (tints, fades, particle colours).
#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBB (opaque) or an explicit alpha.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Bits above the low 24 are ignored. 0xFF8000 gives r 1, g 128 / 255, about 0.502, and b
        // 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t is not clamped, so values outside 0..1 overshoot. Halfway from Clear to White is 0.5 in
    // all four channels.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
