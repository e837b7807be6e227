/*
 * Draws two bar icons from circles, lines and triangles and gets their sprites through ShadedIcon
 * under the keys grid and merge. Each drawing function adds the offset o to all its coordinates
 * and paints only in the colour it is given, so the same shape can be repeated shifted and in
 * another colour. A new shape must do the same, or parts of it would stay behind.
 */
#include "game/ui/BottomBarArt.h"

#include "engine/render/PixelCanvas.h"
#include "game/ui/ShadedIcon.h"

namespace game {

namespace {

using engine::Color32;
using engine::PixelCanvas;
using engine::Vector2;

}  // namespace

engine::Sprite BottomBarArt::Grid() {
    return ShadedIcon::Get("grid", [](PixelCanvas& canvas, Vector2 o, Color32 colour) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Cells are 24 apart: columns start at 16, 40 and 64, rows at 14, 38 and 62. Each
                // holds a round head above a rounded body.
                const float x = 16 + 24.0f * column + o.x, y = 14 + 24.0f * row + o.y;
                canvas.FillCircle({x + 8, y + 5}, 5, colour);
                canvas.FillRoundedRect({x + 1, y + 10, 14, 10}, 4, colour);
            }
        }
    });
}

engine::Sprite BottomBarArt::Merge() {
    return ShadedIcon::Get("merge", [](PixelCanvas& canvas, Vector2 o, Color32 colour) {
        canvas.DrawLine({14 + o.x, 24 + o.y}, {38 + o.x, 46 + o.y}, 10, colour);
        canvas.FillTriangle({30 + o.x, 30 + o.y}, {46 + o.x, 54 + o.y}, {22 + o.x, 50 + o.y}, colour);
        canvas.DrawLine({82 + o.x, 24 + o.y}, {58 + o.x, 46 + o.y}, 10, colour);
        canvas.FillTriangle({66 + o.x, 30 + o.y}, {50 + o.x, 54 + o.y}, {74 + o.x, 50 + o.y}, colour);
        // A star where the two meet.
        const Vector2 c{48 + o.x, 70 + o.y};
        // Four long triangles point up, down, left and right; each base reaches 2 past the centre,
        // so they overlap there without a gap.
        canvas.FillTriangle({c.x, c.y - 18}, {c.x - 6, c.y + 2}, {c.x + 6, c.y + 2}, colour);
        canvas.FillTriangle({c.x, c.y + 16}, {c.x - 6, c.y - 2}, {c.x + 6, c.y - 2}, colour);
        canvas.FillTriangle({c.x - 18, c.y}, {c.x + 2, c.y - 6}, {c.x + 2, c.y + 6}, colour);
        canvas.FillTriangle({c.x + 18, c.y}, {c.x - 2, c.y - 6}, {c.x - 2, c.y + 6}, colour);
    });
}

}  // namespace game
