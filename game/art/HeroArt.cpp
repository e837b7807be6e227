/*
 * Paints a hero from its look, back to front, with fixed coordinates on a 48 by 56 grid whose body
 * axis is x = 24. The body, its gear and the number plate go on a canvas of their own, which gets
 * an ink outline. That canvas is then laid over a backdrop of rays, aura and shadow, and sparkles
 * go on last, so these soft parts stay free of the outline. The helpers here and in HeroGear share
 * no state but the canvas, so the order of the calls alone decides what covers what.
 */
#include "game/art/HeroArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/art/HeroGear.h"
#include "game/art/HeroLook.h"
#include "game/art/PixelBrush.h"
#include "game/field/PixelDigits.h"

namespace game {

namespace {

using engine::Color32;
using engine::PixelCanvas;

constexpr Color32 INK = Color32::Hex(0x1d1830);
constexpr Ramp SKIN{Color32::Hex(0xd98e73), Color32::Hex(0xf6c7a1), Color32::Hex(0xffe0c4), Color32::Hex(0xfff1e2)};
constexpr Color32 EYE = Color32::Hex(0x2a2040);
// Partly transparent, so the skin shows through the cheeks.
constexpr Color32 BLUSH = Color32::Hex(0xff7a8a, 150);

void DrawLegs(PixelBrush& brush, const HeroLook& look) {
    const Ramp& trousers = look.accent;
    brush.Rect(19, 46, 4, 6, trousers.dark);
    brush.Rect(25, 46, 4, 6, trousers.dark);
    brush.Rect(19, 46, 1, 4, trousers.mid);
    brush.Rect(25, 46, 1, 4, trousers.mid);
    // Bare shoes at first, then boots with a trim cuff.
    const Ramp shoe = look.boots ? look.accent : Palette::RampOf(0x7a5034);
    // The shoes fill rows 49 to 51, so their lower edge is row 52, the value of HeroArt::FEET.
    // Moving them without FEET would make the hero float or sink at its pivot.
    for (const int left : {18, 25}) {
        brush.Rect(left, 49, 5, 3, shoe.dark);
        brush.Rect(left, 49, 4, 1, shoe.mid);
        if (look.boots) brush.Rect(left, 48, 5, 1, look.trim.mid);
    }
}

void DrawCape(PixelBrush& brush, const HeroLook& look) {
    if (!look.cape) return;
    // The flare widens the lower edge on both sides: a long cape spans 12 to 36, a short one 15 to
    // 33. The torso and legs are painted later and cover the middle.
    const float bottom = look.longCape ? 51.5f : 46;
    const float flare = look.longCape ? 5 : 2;
    brush.Polygon({{17, 35}, {31, 35}, {31 + flare, bottom}, {17 - flare, bottom}}, look.accent.dark);
    brush.Polygon({{18, 35}, {24, 35}, {19 - flare, bottom - 1}}, look.accent.mid);
}

void DrawTorso(PixelBrush& brush, const HeroLook& look) {
    brush.ShadedRect(17, 36, 14, 10, look.outfit);
    // The hem flares a little.
    brush.Rect(16, 45, 16, 2, look.outfit.mid);
    brush.Rect(16, 46, 16, 1, look.outfit.dark);
    brush.Rect(16, 45, 1, 1, look.outfit.light);
    // A V collar in the accent colour.
    brush.Rect(22, 36, 4, 1, look.accent.mid);
    brush.Rect(23, 37, 2, 1, look.accent.mid);
    if (look.breastplate) {
        brush.ShadedEllipse(24, 39.5f, 5, 3.2f, look.trim);
    }
    if (look.emblem) {
        // The breastplate is already in the trim colour, so an emblem on it switches to the accent
        // to stay visible.
        brush.Polygon({{24, 37.5f}, {26, 39.5f}, {24, 41.5f}, {22, 39.5f}}, look.breastplate ? look.accent.mid : look.trim.mid);
        brush.Dot(23, 39, look.trim.shine);
    }
    if (look.belt) {
        brush.Rect(17, 43, 14, 2, look.accent.dark);
        brush.Rect(23, 43, 2, 2, look.trim.light);
    }
}

void DrawArms(PixelBrush& brush, const HeroLook& look) {
    brush.Rect(14, 37, 3, 6, look.outfit.mid);
    brush.Rect(14, 37, 1, 6, look.outfit.light);
    brush.Rect(31, 37, 3, 6, look.outfit.dark);
    // Just the left hand is painted here. The right one waits for DrawRightHand, after the weapon,
    // so that it closes over the grip.
    brush.Rect(14, 43, 3, 2, SKIN.mid);
    if (look.shoulderPlates) {
        brush.ShadedEllipse(15.5f, 37, 3, 2.5f, look.trim);
        brush.ShadedEllipse(32.5f, 37, 3, 2.5f, look.trim);
    }
}

void DrawRightHand(PixelBrush& brush, const HeroLook& look) {
    const bool glove = look.role.weapon == HeroWeapon::Fists;
    // Fists have no weapon picture, so the gloves stand in for it. They cover both hands,
    // including the bare left one from DrawArms.
    if (glove) {
        brush.ShadedEllipse(15.5f, 44, 2.6f, 2.6f, look.accent);
        brush.ShadedEllipse(32.5f, 44, 2.6f, 2.6f, look.accent);
        brush.Rect(14, 42, 3, 1, look.trim.light);
        brush.Rect(31, 42, 3, 1, look.trim.light);
        return;
    }
    brush.Rect(31, 43, 3, 2, SKIN.mid);
    brush.Dot(31, 43, SKIN.light);
}

void DrawHead(PixelBrush& brush, const HeroLook& look) {
    const bool hooded = look.role.headgear == HeroHeadgear::Hood || look.role.headgear == HeroHeadgear::Mask;
    // Hair (or the hood) behind and over the head, then the face cut back out of it.
    brush.ShadedEllipse(24, 26, hooded ? 11.5f : 10.5f, hooded ? 10.5f : 9.5f, hooded ? look.outfit : look.hair);
    // The face is smaller than the hair or hood and set lower, which leaves a rim of it at the top
    // and sides.
    brush.ShadedEllipse(24, 29.5f, 8.6f, 6.6f, SKIN);
    if (hooded) {
        brush.Rect(17, 23, 14, 1, look.hair.mid);
    } else {
        // Bangs: a zigzag fringe over the forehead, and side locks.
        for (int x = 16; x <= 31; ++x) {
            // The lengths repeat every three columns: x = 18 gives 3, 19 gives 2, 20 gives 1.
            const int length = (x % 3 == 0) ? 3 : (x % 3 == 1 ? 2 : 1);
            brush.Rect(x, 23, 1, length, x < 22 ? look.hair.light : look.hair.mid);
        }
        brush.Rect(14, 26, 2, 6, look.hair.mid);
        brush.Rect(32, 26, 2, 6, look.hair.dark);
    }

    // Big eyes with a shine, blush and a small smile.
    for (const int left : {18, 28}) {
        brush.Rect(left, 27, 2, 4, EYE);
        brush.Dot(left, 27, Color32::Hex(0xffffff));
        // The lower right pixel of the eye takes on a little over half of the hero's magic colour.
        brush.Dot(left + 1, 30, Palette::Mix(EYE, look.magic, 0.55f));
    }
    brush.Rect(16, 31, 2, 1, BLUSH);
    brush.Rect(30, 31, 2, 1, BLUSH);
    brush.Rect(23, 32, 2, 1, Color32::Hex(0x9c3d4f));
    brush.Dot(22, 31, Color32::Hex(0x9c3d4f));
    brush.Dot(25, 31, Color32::Hex(0x9c3d4f));
}

void DrawBadge(PixelBrush& brush, const HeroLook& look) {
    const std::string digits = std::to_string(look.number + 1);
    const int digitsWidth = PixelDigits::Width(digits, 1);
    // Anchored at the right, so longer numbers grow to the left. One free column stays at the edge
    // for the outline. Digits 7 pixels wide make a plate of 11 starting at 48 - 11 - 1 = 36.
    const int width = digitsWidth + 4, left = HeroArt::WIDTH - width - 1, top = 46;
    brush.Rect(left, top, width, 7, Palette::Mix(look.trim.dark, INK, 0.55f));
    brush.Rect(left, top, width, 1, look.trim.light);
    PixelDigits::Draw(brush.Canvas(), digits, left + 2 + digitsWidth / 2, top + 4, 1, Color32::Hex(0xffffff));
}

// Shadow, aura and rays: everything behind the outlined body.
PixelCanvas DrawBackdrop(const HeroLook& look) {
    PixelCanvas back(HeroArt::WIDTH, HeroArt::HEIGHT);
    PixelBrush brush(back);
    if (look.rays) {
        for (int ray = 0; ray < 12; ++ray) {
            // Twelve rays stand 30 degrees apart. The offset of 0.26, about 15 degrees, keeps them
            // from pointing straight up or sideways.
            const float angle = float(ray) * 3.14159265f / 6 + 0.26f;
            const engine::Vector2 tip{24 + 23 * std::cos(angle), 32 + 25 * std::sin(angle)};
            brush.Line({24, 32}, tip, look.magic.WithAlpha(ray % 2 ? 50 : 80), 2);
        }
    }
    if (look.aura) brush.Glow(24, 33, 20, 22, look.magic.WithAlpha(look.rays ? 200 : 150), 4);
    // Centred on the line of the feet and painted last, so it also darkens the rays and the aura
    // beneath it.
    brush.Ellipse(24, 52, 11, 2.2f, Color32(20, 10, 30, 70));
    return back;
}

void DrawSparkles(PixelBrush& brush, const HeroLook& look) {
    if (!look.sparkles) return;
    const Color32 light = Palette::Mix(look.magic, Color32::Hex(0xffffff), 0.6f);
    constexpr int SPOTS[4][2] = {{6, 14}, {41, 10}, {4, 40}, {43, 30}};
    // The fourth spot appears only together with the rays.
    const int shown = look.rays ? 4 : 3;
    for (int spot = 0; spot < shown; ++spot) {
        const int x = SPOTS[spot][0], y = SPOTS[spot][1];
        brush.Dot(x, y, Color32::Hex(0xffffff));
        brush.Dot(x - 1, y, light);
        brush.Dot(x + 1, y, light);
        brush.Dot(x, y - 1, light);
        brush.Dot(x, y + 1, light);
    }
}

}  // namespace

float HeroArt::PixelsPerUnit(int number) {
    // Fewer pixels per unit make the same picture larger in the world. Number 0 gives 34, and
    // number 39 gives 34 / 1.351, about 25.2. Negative numbers count as 0, so the divisor never
    // drops below 1.
    return BASE_PIXELS_PER_UNIT / (1.0f + GROWTH_PER_NUMBER * float(std::max(0, number)));
}

PixelCanvas HeroArt::Draw(int number, std::string_view spriteName) { return Draw(HeroLook::Of(number, spriteName)); }

PixelCanvas HeroArt::Draw(const HeroLook& look) {
    PixelCanvas body(WIDTH, HEIGHT);
    PixelBrush brush(body);
    // Wings and cape come first to lie behind the body. Headgear must follow the head, and the
    // right hand must follow the weapon.
    HeroGear::DrawWings(brush, look);
    DrawCape(brush, look);
    DrawLegs(brush, look);
    DrawTorso(brush, look);
    DrawArms(brush, look);
    HeroGear::DrawOffhand(brush, look);
    DrawHead(brush, look);
    HeroGear::DrawHeadgear(brush, look);
    HeroGear::DrawWeapon(brush, look);
    DrawRightHand(brush, look);
    DrawBadge(brush, look);
    // Runs once the whole body is painted, so the ink follows the joint silhouette of hero, gear
    // and plate.
    brush.InkOutline(INK);

    PixelCanvas picture = DrawBackdrop(look);
    picture.Blit(body, 0, 0);
    PixelBrush front(picture);
    DrawSparkles(front, look);
    return picture;
}

}  // namespace game
