/*
 * Converts hue, saturation and value to byte colours, reads a hue back from a colour, and mixes
 * and scales colours channel by channel. The float results of Hsv, Mix and Shade pass through
 * ToByte, so overshooting factors saturate instead of wrapping. RampOf builds its outer tones from
 * Shade and Mix and keeps the base itself as the mid tone.
 */
#include "game/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color32;

namespace {

// The half added before truncation rounds to nearest; clamping first caps the sum at 255.5, which
// still truncates to 255.
uint8_t ToByte(float value) { return uint8_t(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

}  // namespace

Color32 Palette::Hsv(float hue, float saturation, float value) {
    // The double wrap brings negative hues round: -30 becomes 330, so h is 5.5 and falls in the
    // last sector.
    const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float s = std::clamp(saturation, 0.0f, 1.0f);
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = v - c;
    return {ToByte((r + m) * 255), ToByte((g + m) * 255), ToByte((b + m) * 255), 255};
}

Color32 Palette::Mix(Color32 a, Color32 b, float t) {
    auto channel = [t](uint8_t from, uint8_t to) { return ToByte(float(from) + (float(to) - float(from)) * t); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Color32 Palette::Shade(Color32 colour, float factor) {
    return {ToByte(colour.r * factor), ToByte(colour.g * factor), ToByte(colour.b * factor), colour.a};
}

float Palette::Hue(Color32 colour) {
    const float r = colour.r / 255.0f, g = colour.g / 255.0f, b = colour.b / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    const float range = high - low;
    if (range <= 0) return 0;
    float hue = 0;
    if (high == r) {
        hue = std::fmod((g - b) / range, 6.0f);
    } else if (high == g) {
        hue = (b - r) / range + 2;
    } else {
        hue = (r - g) / range + 4;
    }
    hue *= 60;
    // The hue is negative when red is highest and blue exceeds green.
    return hue < 0 ? hue + 360 : hue;
}

Ramp Palette::RampOf(Color32 base) {
    constexpr Color32 COOL = Color32::Hex(0x2a1f5c);
    constexpr Color32 WARM = Color32::Hex(0xfff4c2);
    // A red channel of 200 drops to 124 in Shade, then to 106 on its way towards COOL's 42.
    return {Mix(Shade(base, 0.62f), COOL, 0.22f), base, Mix(base, WARM, 0.32f), Mix(base, WARM, 0.7f)};
}

}  // namespace game
