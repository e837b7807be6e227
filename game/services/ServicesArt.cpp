/*
 * Draws the icons from circles, rectangles, lines and triangles when a sprite is asked for. Apart
 * from the plus badge, each drawer gets an offset and a colour from ShadedIcon and must add the
 * offset to the shapes of its silhouette. Inner details belong to the pass with no vertical
 * offset, so they are skipped or left unshifted otherwise. The y axis runs downwards.
 */
#include "game/services/ServicesArt.h"

#include "engine/render/PixelCanvas.h"
#include "game/field/SpriteFactory.h"
#include "game/ui/ShadedIcon.h"

namespace game {

namespace {

using engine::Color32;
using engine::PixelCanvas;
using engine::Vector2;

constexpr int SIZE = ShadedIcon::SIZE;
constexpr Color32 WHITE = ShadedIcon::WHITE;

}  // namespace

engine::Sprite ServicesArt::Cloud(bool arrowUp) {
    // The name depends on the direction, so the two clouds are not requested under the same one.
    return ShadedIcon::Get(arrowUp ? "cloud-up" : "cloud-down",
                           [arrowUp](PixelCanvas& canvas, Vector2 o, Color32 colour) {
                               canvas.FillCircle({30 + o.x, 52 + o.y}, 17, colour);
                               canvas.FillCircle({50 + o.x, 40 + o.y}, 22, colour);
                               canvas.FillCircle({70 + o.x, 54 + o.y}, 15, colour);
                               canvas.FillRoundedRect({14 + o.x, 50 + o.y, 70, 20}, 10, colour);
                               if (o.y != 0) return;
                               // The arrow is cut out of the cloud in the button's own colour (transparent).
                               const Color32 cut = Color32(0, 0, 0, 0);
                               // The arrow is drawn on a scratch canvas that serves as a mask:
                               // where its alpha is above 128 the cloud's pixel is replaced by the
                               // clear one, and fainter edge pixels leave the cloud as it was.
                               PixelCanvas arrow(SIZE, SIZE);
                               const float tip = arrowUp ? 34 : 70;
                               const float base = arrowUp ? 50 : 54;
                               arrow.FillTriangle({38, base}, {62, base}, {50, tip}, WHITE);
                               // The shaft overlaps the head by 2 pixels so that no seam shows:
                               // pointing up it spans y 48 to 66 with the head's base at 50,
                               // pointing down 38 to 56 with the base at 54.
                               arrow.FillRect({45, arrowUp ? 48.0f : 38.0f, 10, 18}, WHITE);
                               for (int y = 0; y < SIZE; ++y) {
                                   for (int x = 0; x < SIZE; ++x) {
                                       if (arrow.GetPixel(x, y).a > 128) canvas.SetPixel(x, y, cut);
                                   }
                               }
                           });
}

engine::Sprite ServicesArt::Podium() {
    return ShadedIcon::Get("podium", [](PixelCanvas& canvas, Vector2 o, Color32 colour) {
        // The three steps differ in height but share one floor: 30 + 50, 46 + 34 and 56 + 24 all
        // give 80.
        canvas.FillRoundedRect({36 + o.x, 30 + o.y, 24, 50}, 4, colour);
        canvas.FillRoundedRect({12 + o.x, 46 + o.y, 22, 34}, 4, colour);
        canvas.FillRoundedRect({62 + o.x, 56 + o.y, 22, 24}, 4, colour);
        canvas.FillCircle({48 + o.x, 18 + o.y}, 8, colour);
    });
}

engine::Sprite ServicesArt::Medal() {
    return ShadedIcon::Get("medal", [](PixelCanvas& canvas, Vector2 o, Color32 colour) {
        canvas.DrawLine({34 + o.x, 8 + o.y}, {44 + o.x, 40 + o.y}, 10, colour);
        canvas.DrawLine({62 + o.x, 8 + o.y}, {52 + o.x, 40 + o.y}, 10, colour);
        // Drawn after the ribbons and reaching up to y 36, the disc covers their lower ends at y
        // 40.
        canvas.FillCircle({48 + o.x, 60 + o.y}, 24, colour);
        if (o.y == 0) canvas.StrokeCircle({48, 60}, 16, 4, Color32(0, 0, 0, 70));
    });
}

engine::Sprite ServicesArt::Player() {
    return ShadedIcon::Get("player", [](PixelCanvas& canvas, Vector2 o, Color32 colour) {
        canvas.FillCircle({48 + o.x, 34 + o.y}, 18, colour);
        canvas.FillEllipse({18 + o.x, 56 + o.y, 60, 44}, colour);
    });
}

engine::Sprite ServicesArt::Play() {
    return ShadedIcon::Get("play", [](PixelCanvas& canvas, Vector2 o, Color32 colour) {
        canvas.FillRoundedRect({10 + o.x, 20 + o.y, 76, 56}, 10, colour);
        if (o.y != 0) return;
        canvas.FillTriangle({40, 34}, {40, 62}, {62, 48}, Color32(0, 0, 0, 90));
    });
}

engine::Sprite ServicesArt::PlusBadge() {
    return SpriteFactory::Get(
        "ui/plus-badge",
        [] {
            PixelCanvas canvas(60, 60);
            canvas.FillCircle({30, 30}, 29, Color32::Hex(0x1d5a2c));
            // The smaller disc leaves a rim of 29 - 25 = 4 pixels of the dark green.
            canvas.FillCircle({30, 30}, 25, engine::Paint::Vertical(Color32::Hex(0x6ee07f), Color32::Hex(0x2fa84c)));
            canvas.FillRoundedRect({14, 25, 32, 10}, 4, WHITE);
            canvas.FillRoundedRect({25, 14, 10, 32}, 4, WHITE);
            return canvas;
        },
        {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT, engine::TextureFilter::Linear);
}

}  // namespace game
