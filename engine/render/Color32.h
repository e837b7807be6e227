#pragma once
// An 8-bit RGBA colour with straight (not premultiplied) alpha: the pixel type
// of code-drawn images and of pixels read back from a frame.
#include <algorithm>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBB (opaque) or an explicit alpha.
    static constexpr Color32 Hex(uint32_t rgb, uint8_t alpha = 255) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
    static constexpr Color32 From(Color c) {
        return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr Color32 WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color32&) const = default;

    static constexpr uint8_t ToByte(float v) {
        return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace engine
