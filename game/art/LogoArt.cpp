/*
 * Paints the title logo from letter and syllable patterns held as strings. Draw lays down the
 * ribbon, then its white syllables, then the eight letters, and outlines the picture last.
 * Everything goes onto one canvas where later shapes cover earlier ones, so the order of the steps
 * matters. Positions derive from the cell size and a few margins, and have to stay within WIDTH by
 * HEIGHT.
 */
#include "game/art/LogoArt.h"

#include <array>
#include <string_view>

#include "game/art/PixelBrush.h"

namespace game {

using engine::Color32;

namespace {

constexpr Color32 INK = Color32::Hex(0x1d1830);

// Five columns by seven rows; '#' is ink.
using Letter = std::array<std::string_view, 7>;
constexpr Letter H{"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
constexpr Letter E{"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
constexpr Letter R{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
constexpr Letter O{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
constexpr Letter F{"#####", "#....", "#....", "####.", "#....", "#....", "#...."};
constexpr Letter L{"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
constexpr Letter D{"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
// Pointers let both O's share one pattern. Draw paints the first four entries gold and the rest
// blue by index, so the split depends on this order.
constexpr std::array<const Letter*, 8> WORD{&H, &E, &R, &O, &F, &O, &L, &D};

// 용 사 합 치 기, eleven by eleven.
using Syllable = std::array<std::string_view, 11>;
constexpr std::array<Syllable, 5> SUBTITLE{{
    {"...#####...", "..#.....#..", "..#.....#..", "...#####...", "....#.#....", ".#########.", "...........",
     "...#####...", "..#.....#..", "..#.....#..", "...#####..."},
    {"...#....#..", "...#....#..", "...#....#..", "..#.#...#..", "..#.#...###", ".#...#..#..", ".#...#..#..",
     "#.....#.#..", "........#..", "........#..", "........#.."},
    {"..##....#..", "#####...#..", ".###....###", "#...#...#..", ".###....#..", "...........", ".#.......#.",
     ".#########.", ".#.......#.", ".#.......#.", ".#########."},
    {"..##....#..", "#####...#..", "..#.....#..", "..#.....#..", ".#.#....#..", "#...#...#..", "#....#..#..",
     "........#..", "........#..", "........#..", "........#.."},
    {"#####...#..", "....#...#..", "....#...#..", "....#...#..", "...#....#..", "..#.....#..", ".#......#..",
     "........#..", "........#..", "........#..", "........#.."},
}};

// At this size the word is 195 pixels wide. A CELL of 5 would make it 8 * 30 - 5 = 235, wider than
// the 212-pixel canvas.
constexpr int CELL = 4;      // letter pixels per font pixel
constexpr int LETTER_GAP = 5;
constexpr int LETTER_TOP = 4;
constexpr int EXTRUDE = 4;

// Paints a letter block by block, but counts pixel rows from the letter's top, so the gradient
// runs over the full height instead of restarting in each block. The extrusion passes one colour
// three times and gets a flat shape.
void DrawLetter(PixelBrush& brush, const Letter& letter, int left, int top, Color32 topColour, Color32 bottomColour,
                Color32 shine) {
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (letter[size_t(row)][size_t(column)] != '#') continue;
            for (int y = 0; y < CELL; ++y) {
                const int pixelRow = row * CELL + y;
                // The weight goes from 0 on the top pixel row to 27 / 27 = 1 on the last one;
                // without the -1 the pure bottom colour would not be reached.
                const Color32 colour = Palette::Mix(topColour, bottomColour, float(pixelRow) / float(7 * CELL - 1));
                brush.Rect(left + column * CELL, top + pixelRow, CELL, 1, colour);
            }
            // A glint on the top edge of each stroke.
            const bool openAbove = row == 0 || letter[size_t(row - 1)][size_t(column)] != '#';
            // Comes after the block's own rows because it replaces the first of them. In the
            // middle bar of E the first column gets no glint, since the stem continues above it.
            if (openAbove) brush.Rect(left + column * CELL, top + row * CELL, CELL, 1, shine);
        }
    }
}

// Syllables are 11 pixels wide on a step of 13 and start at 0, 13, 32, 45 and 58. The line
// therefore spans 69 pixels, and Draw centres it by starting 35 left of the middle.
void DrawSyllables(PixelBrush& brush, int left, int top) {
    for (size_t index = 0; index < SUBTITLE.size(); ++index) {
        // A space between 용사 and 합치기.
        const int x = left + int(index) * 13 + (index >= 2 ? 6 : 0);
        for (int row = 0; row < 11; ++row) {
            for (int column = 0; column < 11; ++column) {
                if (SUBTITLE[index][size_t(row)][size_t(column)] == '#') brush.Dot(x + column, top + row, Color32::Hex(0xffffff));
            }
        }
    }
}

// Eight steps of 25, less the gap after the last letter, which would push the word off centre:
// 195.
int WordWidth() { return int(WORD.size()) * (5 * CELL + LETTER_GAP) - LETTER_GAP; }

}  // namespace

engine::PixelCanvas LogoArt::Draw() {
    engine::PixelCanvas letters(WIDTH, HEIGHT);
    PixelBrush brush(letters);
    const int left = (WIDTH - WordWidth()) / 2;

    // The ribbon under the word, with folded ends.
    const int ribbonTop = LETTER_TOP + 7 * CELL + EXTRUDE + 4, ribbonHeight = 17;
    const int ribbonLeft = WIDTH / 2 - 48, ribbonWidth = 96;
    // The tails run from y 45 to 61 while the band ends at 57, so they hang lower and look folded
    // behind it. The last point, 8 out from the band, cuts the notch.
    brush.Polygon({{float(ribbonLeft - 14), float(ribbonTop + 5)}, {float(ribbonLeft), float(ribbonTop + 5)},
                   {float(ribbonLeft), float(ribbonTop + ribbonHeight + 4)}, {float(ribbonLeft - 14), float(ribbonTop + ribbonHeight + 4)},
                   {float(ribbonLeft - 8), float(ribbonTop + 12)}},
                  Color32::Hex(0x9c2436));
    brush.Polygon({{float(ribbonLeft + ribbonWidth + 14), float(ribbonTop + 5)}, {float(ribbonLeft + ribbonWidth), float(ribbonTop + 5)},
                   {float(ribbonLeft + ribbonWidth), float(ribbonTop + ribbonHeight + 4)},
                   {float(ribbonLeft + ribbonWidth + 14), float(ribbonTop + ribbonHeight + 4)},
                   {float(ribbonLeft + ribbonWidth + 8), float(ribbonTop + 12)}},
                  Color32::Hex(0x9c2436));
    brush.Rect(ribbonLeft, ribbonTop, ribbonWidth, ribbonHeight, Color32::Hex(0xe0443e));
    brush.Rect(ribbonLeft, ribbonTop, ribbonWidth, 2, Color32::Hex(0xff7a6a));
    brush.Rect(ribbonLeft, ribbonTop + ribbonHeight - 2, ribbonWidth, 2, Color32::Hex(0xa82a34));
    DrawSyllables(brush, WIDTH / 2 - 35, ribbonTop + 3);

    for (size_t index = 0; index < WORD.size(); ++index) {
        const int x = left + int(index) * (5 * CELL + LETTER_GAP);
        // Letters bob a pixel up and down, for a playful line.
        const int y = LETTER_TOP + (index % 2 ? 1 : -1);
        const bool hero = index < 4;
        const Color32 extrusion = hero ? Color32::Hex(0xa0521f) : Color32::Hex(0x2a4f9a);
        // Flat copies shifted 4, 3, 2 and 1 pixels down build the side of the letter. The face has
        // to follow at depth 0, or the copies would cover most of it.
        for (int depth = EXTRUDE; depth > 0; --depth) DrawLetter(brush, *WORD[index], x, y + depth, extrusion, extrusion, extrusion);
        if (hero) {
            DrawLetter(brush, *WORD[index], x, y, Color32::Hex(0xfff0a0), Color32::Hex(0xf59a22), Color32::Hex(0xffffff));
        } else {
            DrawLetter(brush, *WORD[index], x, y, Color32::Hex(0xd8f4ff), Color32::Hex(0x4aa8f0), Color32::Hex(0xffffff));
        }
    }
    // Outlining waits until every shape is on the canvas, because anything painted later would
    // cover the ink.
    brush.InkOutline(INK);
    brush.InkOutline(INK);
    return letters;
}

}  // namespace game
