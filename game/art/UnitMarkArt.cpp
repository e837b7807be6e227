/*
 * Composes the hero marks, each on a canvas of its own that is returned to the caller. SoftSpot
 * serves both the shadow and the glow, differing in size, colour and fall-off, while Badge
 * supplies the disc and icon shared by the two lock badges. Layers go from back to front, so
 * edges, digits and the strike-through are drawn after the fills they must stay visible on.
 */
#include "game/art/UnitMarkArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/IconArt.h"
#include "game/field/PixelDigits.h"

namespace game {

namespace {

using engine::Color32;
using engine::PixelCanvas;

constexpr Color32 PLATE_FILL = Color32::Hex(0x1d2340, 235);
constexpr Color32 PLATE_EDGE = Color32::Hex(0xf4d35e);
constexpr Color32 BADGE_FILL = Color32::Hex(0x1d2340, 225);
constexpr Color32 BADGE_EDGE = Color32::Hex(0xffffff);
constexpr Color32 NO_RED = Color32::Hex(0xe84a4a);
constexpr int PLATE_PADDING = 7;

// A soft spot: full at the centre, fading to nothing at the ellipse's edge.
PixelCanvas SoftSpot(int width, int height, Color32 colour, float power) {
    PixelCanvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres are mapped to -1..1 on both axes, so the same distance formula gives a
            // circle or a flat ellipse, depending on the canvas.
            const float dx = (float(x) + 0.5f) / float(width) * 2 - 1;
            const float dy = (float(y) + 0.5f) / float(height) * 2 - 1;
            // The corners lie further than 1 from the centre; the clamp makes them fully
            // transparent and keeps a negative base out of pow.
            const float fade = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // A power below 1 keeps the spot strong for longer before it fades. Halfway out, the
            // glow's 0.6 gives about 0.66, so alpha 168 instead of 127.
            canvas.SetPixel(x, y, colour.WithAlpha(static_cast<uint8_t>(float(colour.a) * std::pow(fade, power))));
        }
    }
    return canvas;
}

PixelCanvas Badge(Icon icon) {
    PixelCanvas badge(UnitMarkArt::BADGE_SIZE, UnitMarkArt::BADGE_SIZE);
    const float middle = UnitMarkArt::BADGE_SIZE / 2.0f;
    badge.FillCircle({middle, middle}, middle - 0.5f, BADGE_FILL);
    badge.StrokeCircle({middle, middle}, middle - 1.5f, 2, BADGE_EDGE);
    const PixelCanvas picture = IconArt::Draw(icon);
    // Splits the spare room evenly to centre the icon on the disc.
    const int inset = (UnitMarkArt::BADGE_SIZE - IconArt::SIZE) / 2;
    badge.Blit(picture, inset, inset);
    return badge;
}

}  // namespace

PixelCanvas UnitMarkArt::Plate(const std::string& digits) {
    // The width follows the digits while the height is fixed, so longer numbers get a wider plate
    // with the same padding on both sides.
    const int width = PixelDigits::Width(digits, DIGIT_SCALE) + 2 * PLATE_PADDING;
    PixelCanvas plate(width, PLATE_HEIGHT);
    const engine::Rect whole{0.5f, 0.5f, float(width) - 1, float(PLATE_HEIGHT) - 1};
    plate.FillRoundedRect(whole, 8, PLATE_FILL);
    plate.StrokeRoundedRect(whole, 8, 2, PLATE_EDGE);
    PixelDigits::Draw(plate, digits, width / 2, PLATE_HEIGHT / 2, DIGIT_SCALE, Color32::Hex(0xffffff));
    return plate;
}

PixelCanvas UnitMarkArt::Shadow() { return SoftSpot(SHADOW_WIDTH, SHADOW_HEIGHT, Color32::Hex(0x000000, 130), 0.7f); }

PixelCanvas UnitMarkArt::Glow() { return SoftSpot(GLOW_WIDTH, GLOW_HEIGHT, Color32::Hex(0xffe45c, 255), 0.6f); }

PixelCanvas UnitMarkArt::CombineLockBadge() { return Badge(Icon::Lock); }

// The sword struck through: this hero does not attack.
PixelCanvas UnitMarkArt::AttackLockBadge() {
    PixelCanvas badge = Badge(Icon::Attack);
    // A fifth of 36 is 7.2, so the stroke runs from 7.2 to 28.8 on both axes, from top left to
    // bottom right.
    const float edge = BADGE_SIZE * 0.2f;
    badge.DrawLine({edge, edge}, {BADGE_SIZE - edge, BADGE_SIZE - edge}, 4, NO_RED);
    return badge;
}

PixelCanvas UnitMarkArt::PointingHand() {
    constexpr Color32 GLOVE = Color32::Hex(0xffffff);
    constexpr Color32 SHADE = Color32::Hex(0xd9def0);
    constexpr Color32 CUFF = Color32::Hex(0x4a7bd1);
    PixelCanvas hand(HAND_WIDTH, HAND_HEIGHT);
    // The finger, the fist below it, the cuff at the wrist.
    hand.FillRoundedRect({8, 2, 13, 34}, 6, GLOVE);
    hand.FillRoundedRect({8, 24, 36, 26}, 10, GLOVE);
    hand.FillRoundedRect({22, 22, 10, 12}, 5, SHADE);
    hand.FillRoundedRect({32, 25, 10, 12}, 5, SHADE);
    // The cuff starts at y = 48 and the fist ends at 50, so they overlap and leave no gap at the
    // wrist.
    hand.FillRoundedRect({14, 48, 26, 12}, 3, CUFF);
    // Outlining after all the parts are joined traces the whole hand instead of each piece. The
    // finger's start at y = 2 leaves two rows free above it.
    hand.Outline(Color32::Hex(0x1d2340), 2);
    return hand;
}

}  // namespace game
