/*
 * Turns a string of digits into filled squares on a canvas, using a table of small glyphs. Draw
 * asks Width for the full extent first, so the text is centred before its first pixel is set.
 */
#include "game/field/PixelDigits.h"

#include <array>

#include "engine/render/PixelCanvas.h"

namespace game {

namespace {

// Each glyph row is three bits, the leftmost pixel the highest bit.
constexpr std::array<std::array<int, PixelDigits::GLYPH_HEIGHT>, 10> GLYPHS{{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 3, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 2, 2, 2},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};

}  // namespace

int PixelDigits::Width(const std::string& digits, int scale) {
    if (digits.empty()) return 0;
    const int count = static_cast<int>(digits.size());
    // There is one gap fewer than digits: "12" at scale 2 is (2 * 3 + 1) * 2 = 14 pixels wide.
    return (count * GLYPH_WIDTH + (count - 1)) * scale;
}

void PixelDigits::Draw(engine::PixelCanvas& canvas, const std::string& digits, int centreX, int centreY, int scale,
                       engine::Color32 colour) {
    int left = centreX - Width(digits, scale) / 2;
    const int top = centreY - GLYPH_HEIGHT * scale / 2;
    for (const char digit : digits) {
        if (digit >= '0' && digit <= '9') {
            const auto& glyph = GLYPHS[static_cast<size_t>(digit - '0')];
            for (int row = 0; row < GLYPH_HEIGHT; ++row) {
                for (int column = 0; column < GLYPH_WIDTH; ++column) {
                    // The masks run 4, 2, 1 from left to right, so a row value of 6 fills the left
                    // two pixels only.
                    if (!(glyph[static_cast<size_t>(row)] & (4 >> column))) continue;
                    canvas.FillRect({float(left + column * scale), float(top + row * scale), float(scale), float(scale)},
                                    colour);
                }
            }
        }
        // A character that is no digit draws nothing but still takes its place, as Width counted
        // it.
        left += (GLYPH_WIDTH + 1) * scale;
    }
}

}  // namespace game
