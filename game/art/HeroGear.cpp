/*
 * Paints the parts of a hero that depend on its role and tier: wings and halo, off-hand item,
 * headgear and weapon. HeroArt::Draw calls the four public methods at different points between the
 * body parts, and each relies on that place for what it covers and what covers it. They read the
 * look and change only the canvas. Coordinates are the hero picture's own pixels, with y down and
 * the body's axis at x = 24. The small helpers hold shapes that several pieces share, such as the
 * dome under caps and helmets.
 */
#include "game/art/HeroGear.h"

#include <cmath>
#include <numbers>

#include "game/art/HeroLook.h"
#include "game/art/PixelBrush.h"

namespace game {

namespace {

using engine::Color32;
using engine::Vector2;

// Fixed materials that do not follow the hero's tier colours.
const Ramp WOOD = Palette::RampOf(0x9a6236);
const Ramp BONE = Palette::RampOf(0xf1e6c8);
const Ramp LINEN = Palette::RampOf(0xf4f1ea);

// Mirrors a left-side point to the right side of the body's axis (x = 24).
Vector2 Mirror(Vector2 point) { return {48 - point.x, point.y}; }

void Wing(PixelBrush& brush, bool big, bool right, const Ramp& feather) {
    // The points below are written for the left wing, and this mirrors them for the right: (19,
    // 35) becomes (29, 35). Both roots lie within the torso's columns, so the torso painted later
    // hides the joint.
    auto at = [right](float x, float y) { return right ? Mirror({x, y}) : Vector2{x, y}; };
    if (big) {
        brush.Polygon({at(19, 35), at(10, 22), at(2, 18), at(4, 27), at(0.5f, 30), at(5, 34), at(1.5f, 38), at(7, 41),
                       at(4, 45), at(12, 45), at(19, 41)},
                      feather.mid);
        brush.Polygon({at(19, 35), at(10, 23), at(4, 20), at(6, 28), at(12, 33), at(19, 39)}, feather.light);
        brush.Line(at(6, 34), at(14, 37), feather.dark);
        brush.Line(at(7, 41), at(15, 41), feather.dark);
    } else {
        brush.Polygon({at(19, 36), at(12, 29), at(6, 28), at(8, 33), at(5, 35), at(9, 38), at(7, 41), at(13, 42),
                       at(19, 41)},
                      feather.mid);
        brush.Polygon({at(19, 36), at(12, 30), at(8, 30), at(12, 35), at(19, 39)}, feather.light);
        brush.Line(at(9, 38), at(15, 39), feather.dark);
    }
}

void Dome(PixelBrush& brush, const Ramp& ramp, float grow) {
    // The value of grow pushes the sides out and the crown up, while the lower edge stays at row
    // 23. With 0 the dome spans 14 to 34 and peaks at 15; with 1 it spans 13 to 35 and peaks at
    // 14.
    brush.Polygon({{14 - grow, 23}, {15 - grow, 18.5f}, {18, 16 - grow}, {24, 15 - grow}, {30, 16 - grow},
                   {33 + grow, 18.5f}, {34 + grow, 23}},
                  ramp.mid);
    brush.Polygon({{15 - grow, 22}, {16 - grow, 18.5f}, {19, 16.5f - grow}, {21, 16.5f - grow}, {18, 22}}, ramp.light);
    brush.Polygon({{30, 22}, {29, 17}, {33 + grow, 19}, {34 + grow, 22}}, ramp.dark);
}

void Helmet(PixelBrush& brush, const Ramp& metal, bool guards) {
    Dome(brush, metal, 1);
    brush.Rect(13, 22, 22, 2, metal.dark);
    // Repaints the upper of the two dark rows, which gives the rim a lit edge.
    brush.Rect(13, 22, 22, 1, metal.light);
    // Without guards the face stays open. With them come two cheek plates and a short nose piece
    // between the eyes.
    if (!guards) return;
    brush.Rect(13, 24, 3, 7, metal.mid);
    brush.Rect(13, 24, 1, 7, metal.light);
    brush.Rect(32, 24, 3, 7, metal.dark);
    brush.Rect(23, 24, 2, 3, metal.mid);
}

void Horns(PixelBrush& brush) {
    for (const bool right : {false, true}) {
        auto at = [right](float x, float y) { return right ? Mirror({x, y}) : Vector2{x, y}; };
        // The right horn uses the darker shade, because the light falls from the left.
        brush.Polygon({at(16, 19), at(11, 17), at(8, 10), at(10, 9.5f), at(13, 14), at(17, 16)}, right ? BONE.mid : BONE.light);
        brush.Line(at(11.5f, 16.5f), at(9, 11), BONE.dark);
    }
}

void Jewel(PixelBrush& brush, const HeroLook& look, float x, float y) {
    // Headgear can call this without checking; a look without a jewel paints nothing.
    if (!look.jewel) return;
    brush.Polygon({{x, y - 2}, {x + 2, y}, {x, y + 2}, {x - 2, y}}, look.magic);
    // The cast drops fractions, so a jewel at y = 19.5 gets its shine on row 18.
    brush.Dot(int(x) - 1, int(y) - 1, Color32::Hex(0xffffff));
}

void Glint(PixelBrush& brush, float x, float y, Color32 colour) {
    // Callers paint this before the weapon part it belongs to, so that the glow lies behind it.
    brush.Glow(x, y, 7, 7, colour.WithAlpha(120), 3);
}

}  // namespace

void HeroGear::DrawWings(PixelBrush& brush, const HeroLook& look) {
    // The ring has a radius of about 14 around the head, wider than the hair or hood, so it still
    // shows once the head is painted over its middle.
    if (look.halo) {
        brush.Ring(24, 25, 14, 13.5f, 1.6f, look.trim.shine);
        brush.Ring(24, 25, 12.4f, 11.9f, 0.8f, look.magic.WithAlpha(140));
    }
    // This flag decides whether there are wings at all. A look with only bigWings set gets none,
    // since that flag just picks the shape.
    if (!look.smallWings) return;
    // The obsidian tier grows bat wings; the others feathers.
    const Ramp feather = look.tier == 6 ? Palette::RampOf(0x5b2c6f)
                                        : Palette::RampOf(Palette::Mix(Color32::Hex(0xfdfbff), look.magic, 0.15f));
    Wing(brush, look.bigWings, false, feather);
    Wing(brush, look.bigWings, true, feather);
}

void HeroGear::DrawOffhand(PixelBrush& brush, const HeroLook& look) {
    switch (look.role.offhand) {
        case HeroOffhand::None: return;
        case HeroOffhand::Shield:
            brush.ShadedEllipse(12.5f, 42, 5.2f, 6.4f, look.trim);
            // The inner ellipse is about two pixels smaller all round, which leaves the trim as
            // the shield's rim. The two bars after it cross at column 12.
            brush.ShadedEllipse(12.5f, 42, 3.3f, 4.5f, look.accent);
            brush.Rect(12, 39, 1, 6, look.trim.shine);
            brush.Rect(10, 41, 5, 1, look.trim.shine);
            return;
        case HeroOffhand::Book:
            brush.Rect(9, 39, 6, 7, look.accent.mid);
            brush.Rect(9, 39, 6, 1, look.accent.light);
            // Covers the right edge of the cover from its second row down, so it reads as the
            // pages.
            brush.Rect(14, 40, 1, 6, LINEN.light);
            brush.Rect(11, 41, 2, 2, look.trim.light);
            return;
    }
}

void HeroGear::DrawHeadgear(PixelBrush& brush, const HeroLook& look) {
    switch (look.role.headgear) {
        case HeroHeadgear::Hair:
            brush.Rect(24, 14, 2, 2, look.hair.mid);
            brush.Dot(26, 13, look.hair.mid);
            Jewel(brush, look, 24, 21);
            break;
        case HeroHeadgear::Hood:
        case HeroHeadgear::Mask:
            // The pointed tip is common to the hood and the mask; DrawHead has already painted the
            // round part in the outfit colour.
            brush.Polygon({{18, 18}, {26, 10}, {31, 12}, {29, 19}}, look.outfit.mid);
            brush.Polygon({{18, 18}, {26, 10}, {25, 16}}, look.outfit.light);
            if (look.role.headgear == HeroHeadgear::Mask) {
                // Covers rows 31 to 34, which hides the mouth and blush and leaves the eyes, rows
                // 27 to 30, free.
                brush.Rect(16, 31, 16, 4, look.accent.dark);
                brush.Rect(16, 31, 16, 1, look.accent.mid);
            }
            Jewel(brush, look, 24, 19.5f);
            break;
        case HeroHeadgear::Cap:
            Dome(brush, look.accent, 0);
            brush.Rect(13, 22, 23, 2, look.accent.dark);
            brush.Line({31, 18}, {39, 9}, look.trim.light, 2);
            brush.Line({32, 17}, {38, 11}, look.magic);
            Jewel(brush, look, 24, 19);
            break;
        case HeroHeadgear::Helmet:
            Helmet(brush, look.trim, true);
            if (look.tier >= 2) {
                // The plume's foot at row 15 overlaps the top of the dome at row 14, so it has to
                // follow the helmet.
                brush.Polygon({{22, 15}, {23, 8}, {29, 5}, {27, 11}, {26.5f, 15}}, look.accent.mid);
                brush.Polygon({{22, 15}, {23, 8}, {25, 7}, {24, 15}}, look.accent.light);
            }
            Jewel(brush, look, 24, 19);
            break;
        case HeroHeadgear::PointyHat:
            brush.Polygon({{15, 21}, {33, 21}, {29, 11}, {32, 3}, {25, 8}}, look.outfit.mid);
            brush.Polygon({{15, 21}, {21, 21}, {25, 8}, {23, 12}}, look.outfit.light);
            // The brim goes over the foot of the cone, and the band and the dots go on top of
            // both.
            brush.Ellipse(24, 21.5f, 14, 2.6f, look.outfit.dark);
            brush.Rect(16, 18, 17, 2, look.trim.mid);
            brush.Dot(27, 13, look.trim.shine);
            brush.Dot(31, 4, look.trim.shine);
            Jewel(brush, look, 24, 19);
            break;
        case HeroHeadgear::Mitre:
            brush.Polygon({{17, 22}, {31, 22}, {31, 13}, {24, 5}, {17, 13}}, LINEN.mid);
            brush.Polygon({{17, 22}, {20, 22}, {20, 10}, {17, 13}}, LINEN.light);
            brush.Rect(23, 7, 2, 15, look.trim.mid);
            brush.Rect(17, 20, 14, 2, look.trim.mid);
            brush.Rect(22, 12, 4, 1, look.accent.mid);
            // Sits at row 16, higher than on the other headgear, just under the short crossbar at
            // row 12.
            Jewel(brush, look, 24, 16);
            break;
        case HeroHeadgear::Headband:
            brush.Rect(15, 21, 18, 2, look.accent.mid);
            brush.Rect(15, 21, 18, 1, look.accent.light);
            // The two loose ends trail off to the left, the lower one darker and thinner.
            brush.Line({15, 22}, {9, 26}, look.accent.mid, 2);
            brush.Line({15, 23}, {10, 29}, look.accent.dark, 1.5f);
            Jewel(brush, look, 24, 21.5f);
            break;
        case HeroHeadgear::HornHelm:
            // The horns come first, so the helmet covers their roots. This helmet has no guards.
            Horns(brush);
            Helmet(brush, look.trim, false);
            Jewel(brush, look, 24, 19);
            break;
        case HeroHeadgear::Crown:
            brush.Polygon({{17, 20}, {17, 12}, {20.5f, 16}, {24, 9}, {27.5f, 16}, {31, 12}, {31, 20}}, look.trim.mid);
            brush.Polygon({{17, 20}, {17, 12}, {20.5f, 16}, {21, 20}}, look.trim.light);
            brush.Rect(17, 19, 14, 2, look.trim.dark);
            // The crown has gems of its own in the magic colour, shown whether or not the look has
            // a jewel, so Jewel is not called.
            brush.Dot(24, 15, look.magic);
            brush.Dot(20, 18, look.magic);
            brush.Dot(28, 18, look.magic);
            brush.Dot(24, 9, look.trim.shine);
            break;
        case HeroHeadgear::DragonHelm:
            // The shell takes the accent colour, which lets the spikes and side fins in the trim
            // colour stand out from it.
            Helmet(brush, look.accent, true);
            brush.Polygon({{19, 17}, {21, 9}, {23.5f, 16}}, look.trim.light);
            brush.Polygon({{23, 16}, {27, 6}, {28.5f, 16}}, look.trim.mid);
            brush.Polygon({{34, 20}, {40, 15}, {35, 23}}, look.trim.mid);
            brush.Polygon({{14, 20}, {8, 15}, {13, 23}}, look.trim.light);
            Jewel(brush, look, 24, 19.5f);
            break;
        case HeroHeadgear::Halo:
            brush.Ring(24, 11, 8.5f, 2.6f, 1.4f, look.trim.shine);
            Jewel(brush, look, 24, 21);
            break;
    }
}

void HeroGear::DrawWeapon(PixelBrush& brush, const HeroLook& look) {
    const Ramp& blade = look.blade;
    // From tier 4 on, shafts take the trim colour in place of wood. The grips of the two swords
    // stay wooden at every tier.
    const Ramp shaft = look.tier >= 4 ? look.trim : WOOD;
    switch (look.role.weapon) {
        case HeroWeapon::Sword:
            brush.Line({34.5f, 40}, {41, 25}, blade.mid, 2.5f);
            // A thin light line runs along the left side of the thicker blade. The grip ends near
            // the right hand, which is painted afterwards and closes over it.
            brush.Line({33.8f, 39}, {40, 25}, blade.light);
            brush.Line({30.5f, 43}, {37.5f, 40}, look.trim.mid, 2);
            brush.Line({33, 44}, {32, 47}, WOOD.dark, 2);
            brush.Dot(31, 47, look.trim.light);
            break;
        case HeroWeapon::Greatsword:
            // The glow appears from tier 5 on and goes under the blade.
            if (look.tier >= 5) Glint(brush, 40, 24, look.magic);
            brush.Line({35.5f, 39}, {44, 13}, blade.mid, 3.6f);
            brush.Line({34.3f, 38}, {42.4f, 13.5f}, blade.light, 1);
            brush.Line({29.5f, 43}, {39.5f, 39}, look.trim.mid, 2.5f);
            brush.Dot(34, 41, look.magic);
            brush.Line({33, 44}, {32, 48}, WOOD.dark, 2);
            break;
        case HeroWeapon::Bow: {
            Vector2 previous{11.5f, 29};
            for (int step = 1; step <= 12; ++step) {
                const float t = float(step) / 12;
                // Traces the bow as twelve short lines along half a sine wave, bulging to the
                // left. Step 6 gives t = 0.5 and the point (7, 39.5); steps 0 and 12 both lie at x
                // = 11.5, next to the string at 12. The grip is painted at the widest part.
                const Vector2 point{11.5f - 4.5f * std::sin(std::numbers::pi_v<float> * t), 29 + 21 * t};
                brush.Line(previous, point, shaft.mid, 2);
                previous = point;
            }
            brush.Line({12, 29}, {12, 50}, Color32::Hex(0xe8e4dc));
            brush.Rect(6, 38, 3, 2, look.trim.light);
            break;
        }
        case HeroWeapon::Spear:
            brush.Line({34, 50}, {34, 13}, shaft.mid, 1.6f);
            brush.Polygon({{31.5f, 14}, {36.5f, 14}, {34, 4}}, blade.mid);
            // Repaints the left half of the point in the lighter shade, so the middle looks like a
            // ridge.
            brush.Polygon({{31.5f, 14}, {34, 14}, {34, 4}}, blade.light);
            brush.Rect(32, 14, 4, 2, look.accent.mid);
            brush.Rect(32, 16, 1, 3, look.accent.dark);
            break;
        case HeroWeapon::Staff:
            Glint(brush, 34.5f, 12.5f, look.magic);
            // The shaft stops at row 17, where the ring's lower edge begins, so it does not show
            // behind the orb.
            brush.Line({34.5f, 50}, {34.5f, 17}, shaft.mid, 2);
            brush.Ring(34.5f, 12.5f, 5, 5, 1.2f, look.trim.mid);
            brush.ShadedEllipse(34.5f, 12.5f, 3.4f, 3.4f, Palette::RampOf(look.magic));
            break;
        case HeroWeapon::Axe:
            brush.Line({33, 47}, {38, 18}, shaft.mid, 2);
            brush.Polygon({{37, 19}, {44, 14}, {46.5f, 23}, {44, 32}, {38, 27}}, blade.mid);
            brush.Line({44.6f, 15}, {46, 30}, blade.shine);
            // The small spike at the back points left, away from the cutting edge.
            brush.Polygon({{37, 20}, {33, 19}, {37, 25}}, blade.dark);
            break;
        case HeroWeapon::Hammer:
            brush.Line({34, 49}, {34, 21}, shaft.mid, 2);
            brush.ShadedRect(28, 13, 13, 8, look.trim);
            brush.Rect(33, 13, 3, 8, look.trim.dark);
            brush.Dot(34, 16, look.magic);
            break;
        case HeroWeapon::Daggers:
            brush.Line({33.5f, 42}, {39, 34}, blade.mid, 1.7f);
            // Mirrors the right dagger about x = 24: 33.5 becomes 14.5 and 39 becomes 9. This hero
            // holds a weapon in both hands.
            brush.Line({14.5f, 42}, {9, 34}, blade.mid, 1.7f);
            brush.Rect(31, 41, 4, 1, look.trim.mid);
            brush.Rect(13, 41, 4, 1, look.trim.mid);
            break;
        case HeroWeapon::Mace:
            brush.Line({33, 46}, {36, 30}, shaft.mid, 2);
            for (int spike = 0; spike < 6; ++spike) {
                const float angle = float(spike) * std::numbers::pi_v<float> / 3;
                // Six studs, 60 degrees apart, sit 4.6 pixels from the centre, and the head
                // painted after them has a radius of 3.6, so their outer parts stay visible. The
                // casts drop fractions: stud 0 at x = 41.1 lands on column 41.
                brush.Dot(int(36.5f + 4.6f * std::cos(angle)), int(27.5f + 4.6f * std::sin(angle)), blade.light);
            }
            brush.ShadedEllipse(36.5f, 27.5f, 3.6f, 3.6f, blade);
            break;
        case HeroWeapon::Wand:
            Glint(brush, 37.5f, 32, look.magic);
            brush.Line({33, 44}, {37, 35}, shaft.light, 1.5f);
            // An eight-point outline whose long and short corners alternate makes a four-pointed
            // star. It covers the upper end of the shaft.
            brush.Polygon({{37.5f, 27.5f}, {38.8f, 30.8f}, {42.5f, 32.2f}, {38.8f, 33.5f}, {37.5f, 37}, {36.2f, 33.5f},
                           {32.5f, 32.2f}, {36.2f, 30.8f}},
                          look.trim.shine);
            break;
        case HeroWeapon::Fists:
            // Nothing to paint here, because DrawRightHand gives this role its gloves.
            break;
        case HeroWeapon::Orb:
            Glint(brush, 38.5f, 34.5f, look.magic);
            // The orb's left edge, at about 34.7, falls just past the right hand's last column, so
            // it seems to hover beside the palm.
            brush.ShadedEllipse(38.5f, 34.5f, 3.8f, 3.8f, Palette::RampOf(look.magic));
            break;
    }
}

}  // namespace game
