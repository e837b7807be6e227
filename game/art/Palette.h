#pragma once
// Colour arithmetic for the code-drawn art: mixing, shading and hue-shifted
// ramps. Shadows lean towards blue-violet and highlights towards warm yellow,
// the way pixel artists shade, so shaded shapes stay lively instead of grey.
#include <cstdint>

#include "engine/render/Color32.h"

namespace game {

// Four tones of one colour, from the shadow to the shine.
struct Ramp {
    engine::Color32 dark, mid, light, shine;
};

class Palette {
public:
    // Hue in degrees (any value), saturation and value in 0..1; opaque.
    static engine::Color32 Hsv(float hue, float saturation, float value);
    // t = 0 gives a, 1 gives b (alpha mixed too).
    static engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t);
    // Brightness scaled by factor, clamped; alpha kept.
    static engine::Color32 Shade(engine::Color32 colour, float factor);
    // The colour's ramp: shadow tones shifted cool, lights shifted warm.
    static Ramp RampOf(engine::Color32 base);
    static Ramp RampOf(uint32_t rgb) { return RampOf(engine::Color32::Hex(rgb)); }
    // Hue of a colour in degrees (0..360).
    static float Hue(engine::Color32 colour);
};

}  // namespace game
