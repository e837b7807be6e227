#pragma once
// Whole numbers drawn pixel by pixel in a small 3×5 font, for code-drawn
// badges that must read without a text renderer.
#include <string>

#include "engine/render/Color32.h"

namespace engine {
class PixelCanvas;
}

namespace game {

class PixelDigits {
public:
    static constexpr int GLYPH_WIDTH = 3;
    static constexpr int GLYPH_HEIGHT = 5;

    // Width in pixels of the digits at this scale, one scaled pixel apart.
    static int Width(const std::string& digits, int scale);
    // The digits centred on (centreX, centreY).
    static void Draw(engine::PixelCanvas& canvas, const std::string& digits, int centreX, int centreY, int scale,
                     engine::Color32 colour);
};

}  // namespace game
