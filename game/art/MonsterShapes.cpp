/*
 * Draws the soft and many-legged monster families, each as a fixed stack of shapes centred on x =
 * 40. Later shapes cover earlier ones, so shadows, glows, horns and limbs mostly come first, then
 * the body, then the face. The colours come from the ramps in the MonsterLook, its trait, variant
 * and boss flag switch details on or off, and eyes, horns and shadows are left to MonsterFeatures.
 * Each method returns a crest point on the centre line near the top of the head, which has to move
 * along if the head's shape is changed.
 */
#include "game/art/MonsterShapes.h"

#include <cmath>
#include <numbers>

#include "game/art/MonsterFeatures.h"
#include "game/art/MonsterLook.h"
#include "game/art/Sketch.h"

namespace game {

using engine::Color32;
using engine::Vector2;

namespace {

constexpr Color32 WHITE = Color32::Hex(0xffffff);
constexpr Color32 MOUTH = Color32::Hex(0x4a1626);
// Partly transparent, so the cheeks take on some of the body colour beneath.
constexpr Color32 BLUSH = Color32::Hex(0xff6f8a, 140);
constexpr float PI = std::numbers::pi_v<float>;

// Sizes are radii and scale with width. The tongue's lower edge lies at 0.25 + 0.3 = 0.55 of the
// width below the centre, just inside the mouth's 0.6, so it doesn't stick out at the bottom.
void Smile(Sketch& sketch, float x, float y, float width) {
    sketch.Ellipse(x, y, width, width * 0.6f, MOUTH);
    sketch.Ellipse(x, y + width * 0.25f, width * 0.55f, width * 0.3f, Color32::Hex(0xe8677a));
}

}  // namespace

// The toad shares the body but returns early with its own face and a higher crest: its eye bumps
// reach up to 37 - 6.5 = 30.5, while the plain dome ends at 53 - 20 = 33.
MonsterCrest MonsterShapes::Slime(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 27);
    // The wide base ends at 66 + 8 = 74, on the ground line, and the dome overlaps it to form one
    // sagging blob.
    sketch.ShadedEllipse(40, 66, 28, 8, look.body);
    sketch.ShadedEllipse(40, 53, 26, 20, look.body);
    sketch.Ellipse(19, 71, 4, 3, look.body.mid);
    sketch.Ellipse(60, 71, 3, 2.5f, look.body.dark);
    sketch.Ellipse(29, 42, 5, 3, look.body.shine);
    sketch.Ellipse(36, 38.5f, 1.8f, 1.4f, WHITE);
    if (look.trait == MonsterTrait::RoundEars) {  // a toad: eyes on bumps and a wide mouth
        sketch.MirroredShadedEllipse(29, 37, 7, 6.5f, look.body);
        MonsterFeatures::Eyes(sketch, look, {29, 36.5f}, 4.3f);
        sketch.Rect(25, 58, 30, 2, MOUTH);
        sketch.MirroredEllipse(22, 55, 3, 1.4f, BLUSH);
        sketch.Ellipse(40, 65, 14, 5, look.belly.mid);
        return {{40, 30}, 30};
    }
    MonsterFeatures::Eyes(sketch, look, {31, 54}, 4.3f);
    sketch.MirroredEllipse(25, 61, 3, 1.4f, BLUSH);
    Smile(sketch, 40, 62, 3.2f);
    // Stage 0 has variant 0 and stays bare; stage 15 has variant 16, and 16 % 3 = 1 grows the
    // sprout. The crest below ignores it and stays at the dome.
    if (look.variant % 3 == 1) {  // a sprout on top
        sketch.Line({40, 34}, {41, 28}, Color32::Hex(0x4a8a2a), 1.6f);
        sketch.Polygon({{41, 29}, {48, 24}, {46, 30}}, Color32::Hex(0x7fd04a));
        sketch.Polygon({{41, 29}, {34, 25}, {36, 30}}, Color32::Hex(0x5fb03a));
    }
    return {{40, 34}, 30};
}

// The bat hovers: its feet end at y = 58, well above the ground at 74. Mirrored shapes are given
// for the left half only.
MonsterCrest MonsterShapes::Bat(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 16);
    const Ramp membrane = Palette::RampOf(Palette::Mix(look.body.mid, look.accent.dark, 0.35f));
    sketch.MirroredPolygon({{40, 42}, {24, 33}, {9, 24}, {3, 36}, {8, 40}, {5, 48}, {13, 46}, {15, 55}, {23, 48}, {29, 53}, {40, 48}},
                           look.body.dark);
    // Slightly smaller than the dark wing under it, so a dark rim is left showing; the lines that
    // follow are drawn across it as wing bones.
    sketch.MirroredPolygon({{38, 42}, {24, 35}, {11, 28}, {8, 36}, {13, 41}, {16, 49}, {23, 45}, {29, 49}, {38, 46}},
                           membrane.mid);
    sketch.MirroredLine({24, 35}, {16, 49}, look.body.dark, 1.2f);
    sketch.MirroredLine({20, 33}, {8, 40}, look.body.dark, 1.2f);
    // Stone counts here too, which gives a gargoyle horns though its trait isn't Horns. They go in
    // before the ears and the body, so that the body can cover their roots.
    if (look.trait == MonsterTrait::Stone || look.trait == MonsterTrait::Horns) {
        MonsterFeatures::Horns(sketch, look, {40, 33}, 14, 12);
    }
    sketch.MirroredPolygon({{33, 33}, {29, 18}, {38.5f, 30}}, look.body.mid);
    sketch.MirroredPolygon({{33.5f, 31}, {31, 22}, {36.5f, 30}}, look.belly.dark);
    if (look.trait == MonsterTrait::Mane) {  // a harpy's crest of feathers
        sketch.Polygon({{34, 32}, {37, 20}, {40, 29}, {43, 19}, {46, 32}}, look.accent.mid);
    }
    // Painted after wings, ears and crest to hide where they join; its top at 42 - 12 = 30 is the
    // crest height returned.
    sketch.ShadedEllipse(40, 42, 12.5f, 12, look.body);
    sketch.ShadedEllipse(40, 47.5f, 7, 5.5f, look.belly);
    MonsterFeatures::Eyes(sketch, look, {35, 40}, 3.5f);
    sketch.MirroredPolygon({{37, 47}, {39, 47}, {38, 50.5f}}, WHITE);
    sketch.MirroredLine({37, 54}, {36, 58}, look.body.dark, 1.4f);
    return {{40, 30}, 22};
}

// The face sits on the stalk, so it is drawn last, after the cap, whose lower edge at 40 + 19 = 59
// hangs over the stalk's top.
MonsterCrest MonsterShapes::Mushroom(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 20);
    sketch.MirroredShadedEllipse(33, 71, 6, 3.5f, look.belly);
    sketch.ShadedEllipse(40, 60, 14, 13, look.belly);
    sketch.ShadedEllipse(40, 40, 29, 19, look.body);
    sketch.Ellipse(40, 51, 24, 5, look.belly.dark);
    // Thinner and one unit higher than the ellipse before it, so a pale strip of that one remains
    // along the cap's lower edge.
    sketch.Ellipse(40, 50, 24, 3.5f, look.body.dark);
    const Color32 spot = Palette::Mix(look.belly.shine, WHITE, 0.5f);
    sketch.Ellipse(27, 37, 4.5f, 3.5f, spot);
    sketch.Ellipse(45, 30, 5, 4, spot);
    sketch.Ellipse(57, 41, 3.5f, 3, spot);
    sketch.Ellipse(37, 45, 2.5f, 2, spot);
    MonsterFeatures::Eyes(sketch, look, {34, 60}, 3.2f);
    sketch.MirroredEllipse(29, 65, 2.5f, 1.2f, BLUSH);
    Smile(sketch, 40, 66, 2.4f);
    return {{40, 22}, 30};
}

MonsterCrest MonsterShapes::Spider(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 32);
    for (int leg = 0; leg < 4; ++leg) {
        const float i = float(leg);
        // Each further leg starts lower, with its knee further out and lower: the first knee is at
        // (16, 34), the last at (10, 52). That fans the four legs out instead of stacking them.
        const Vector2 hip{33, 48 + i * 3}, knee{16 - i * 2, 34 + i * 6}, foot{9 - i * 1.5f, 73};
        sketch.MirroredLine(hip, knee, look.body.dark, 2.8f);
        // The foot's x is shifted here, so the legs land at 15, 16.5, 18 and 19.5, not at the
        // values in foot.x.
        sketch.MirroredLine(knee, {foot.x + 6 + i * 3, foot.y}, look.body.dark, 2.2f);
        sketch.MirroredEllipse(knee.x, knee.y, 1.8f, 1.8f, look.body.mid);
    }
    sketch.ShadedEllipse(40, 41, 17, 14, look.body);
    // Two triangles meeting at (40, 40) make an hourglass mark; the head is painted afterwards,
    // over the lower part of the abdomen.
    sketch.Polygon({{35, 34}, {45, 34}, {40, 40}}, look.accent.light);
    sketch.Polygon({{35, 46}, {45, 46}, {40, 40}}, look.accent.light);
    sketch.ShadedEllipse(40, 58, 11, 9, look.body);
    MonsterFeatures::Eyes(sketch, look, {36, 57}, 2.9f);
    MonsterFeatures::Eye(sketch, look, {33, 52.5f}, 1.6f);
    MonsterFeatures::Eye(sketch, look, {47, 52.5f}, 1.6f);
    sketch.MirroredLine({37.5f, 64}, {36.5f, 68}, look.belly.light, 1.6f);
    return {{40, 27}, 22};
}

MonsterCrest MonsterShapes::Ghost(Sketch& sketch, const MonsterLook& look) {
    // Horned ghosts get a much smaller mixing factor than the others, so that a shadow isn't paled
    // like a sheet.
    const Ramp sheet = Palette::RampOf(Palette::Mix(look.body.mid, WHITE, look.trait == MonsterTrait::Horns ? 0.1f : 0.55f));
    sketch.Glow(40, 42, 28, 32, sheet.light.WithAlpha(110), 3);
    MonsterFeatures::Shadow(sketch, 14);
    if (look.trait == MonsterTrait::Horns) MonsterFeatures::Horns(sketch, look, {40, 24}, 18, 14);
    std::vector<Vector2> outline{{22, 36}};
    // Nine points step from x = 22 to 22 + 8 * 4.5 = 58, meeting both sides of the sheet. Even
    // points hang to 67 and odd ones rise to 61, so the hem begins and ends on a low tip. Changing
    // the count or the step means changing the other.
    for (int wave = 0; wave <= 8; ++wave) {
        const float x = 22 + float(wave) * 4.5f;
        outline.push_back({x, wave % 2 ? 61.0f : 67.0f});
    }
    outline.push_back({58, 36});
    sketch.Polygon(outline, sheet.mid);
    // Ends at y = 60, just above the notches at 61, so the shaded side never shows below the hem.
    sketch.Rect(51, 36, 7, 24, sheet.dark);
    sketch.ShadedEllipse(40, 36, 18, 18, sheet);
    // These flat patches cover parts of the shaded head's edge and blend it into the flat sheet.
    sketch.Ellipse(46, 44, 8, 10, sheet.mid);
    sketch.Ellipse(34, 32, 8, 8, sheet.mid);
    sketch.MirroredShadedEllipse(20, 46, 4, 6, sheet);
    // Hood and hair must precede the eyes and mouth, which would otherwise be painted over.
    if (look.trait == MonsterTrait::Hooded) {
        sketch.Polygon({{24, 30}, {40, 12}, {56, 30}, {52, 40}, {28, 40}}, look.body.dark);
        sketch.Ellipse(40, 38, 11, 10, Color32::Hex(0x1a1428));
    }
    if (look.trait == MonsterTrait::Mane) {  // a banshee's streaming hair
        sketch.Polygon({{22, 30}, {28, 18}, {40, 16}, {52, 18}, {58, 30}, {62, 52}, {54, 40}, {26, 40}, {18, 52}},
                       look.accent.light);
    }
    // Only bosses use the shared eyes with the look's eye colour; other ghosts have plain dark
    // hollows.
    if (look.boss) {
        MonsterFeatures::Eyes(sketch, look, {34, 36}, 3.4f);
    } else {
        sketch.MirroredEllipse(34, 36, 3.2f, 4.6f, Color32::Hex(0x2a2040));
        sketch.MirroredEllipse(33, 34.5f, 1.2f, 1.2f, WHITE);
    }
    sketch.Ellipse(40, 47, 3, 3.8f, Color32::Hex(0x2a2040));
    sketch.MirroredEllipse(28, 42, 2.6f, 1.3f, BLUSH);
    return {{40, 18}, 24};
}

MonsterCrest MonsterShapes::Elemental(Sketch& sketch, const MonsterLook& look) {
    // The trait alone decides between crystal and flame, including the core tint and the colour of
    // the floating rocks.
    const bool ice = look.trait == MonsterTrait::Ice;
    sketch.Glow(40, 44, 32, 33, look.body.light.WithAlpha(130), 4);
    const Ramp core = Palette::RampOf(Palette::Mix(look.body.mid, Color32::Hex(ice ? 0xffffff : 0xffe14a), 0.6f));
    if (ice) {
        sketch.Polygon({{40, 6}, {52, 24}, {62, 20}, {60, 44}, {52, 70}, {28, 70}, {20, 44}, {18, 20}, {28, 24}}, look.body.mid);
        // Shares the crystal's tip and much of its left edge, so the left side reads as a lit
        // facet.
        sketch.Polygon({{40, 6}, {46, 30}, {40, 70}, {28, 70}, {20, 44}, {28, 24}}, look.body.light);
    } else {
        sketch.Polygon({{40, 6}, {47, 22}, {55, 14}, {56, 32}, {63, 27}, {61, 46}, {58, 60}, {50, 70}, {30, 70}, {22, 60},
                        {19, 46}, {17, 27}, {24, 32}, {25, 14}, {33, 22}},
                       look.body.mid);
        sketch.Polygon({{40, 18}, {46, 31}, {52, 27}, {54, 46}, {50, 64}, {30, 64}, {26, 46}, {28, 27}, {34, 31}}, core.mid);
    }
    sketch.ShadedEllipse(40, 52, 12, 13, core);
    MonsterFeatures::Eyes(sketch, look, {35, 50}, 3.1f);
    sketch.Ellipse(40, 58, 2.8f, 2, MOUTH);
    const Ramp rock = Palette::RampOf(ice ? 0xc8f0ff : 0x5a4a52);
    sketch.ShadedEllipse(13, 62, 4.5f, 3.5f, rock);
    sketch.ShadedEllipse(67, 56, 3.5f, 3, rock);
    sketch.ShadedEllipse(60, 70, 2.5f, 2, rock);
    return {{40, 14}, 22};
}

MonsterCrest MonsterShapes::Octopus(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 32);
    for (int arm = 0; arm < 6; ++arm) {
        // Arms 0 to 2 go left and 3 to 5 right; order then counts from the innermost arm outwards
        // on either side.
        const float side = arm < 3 ? -1.0f : 1.0f;
        const float order = float(arm % 3);
        Vector2 point{40 + side * (4 + order * 5), 56};
        for (int step = 1; step <= 10; ++step) {
            const float t = float(step) / 10;
            // The sine passes its peak before t = 1 and the squared term pulls upwards, so an arm
            // sinks from y = 56 to about 70, then curls up to about 68. The outermost arm runs
            // from 14 to 34 units off centre, the innermost from 4 to 14.
            const Vector2 next{40 + side * (4 + order * 5 + t * (10 + order * 5)), 56 + 17 * std::sin(t * PI * 0.6f) - t * t * 4};
            // Ten short segments taper from about 6.1 to 2.6 wide; each starts where the last
            // ended, so the arm has no gaps.
            sketch.Line(point, next, look.body.mid, 6.5f * (1 - t * 0.6f));
            point = next;
        }
        sketch.Ellipse(point.x + side * 1.5f, point.y - 1.5f, 2, 2, look.belly.mid);
    }
    // Drawn after the arms to cover their roots.
    sketch.ShadedEllipse(40, 38, 22, 22, look.body);
    sketch.Ellipse(30, 26, 3.5f, 2.5f, look.belly.light);
    sketch.Ellipse(50, 22, 2.5f, 2, look.belly.light);
    sketch.Ellipse(53, 32, 2, 1.6f, look.belly.light);
    if (look.trait == MonsterTrait::OneEye) {
        MonsterFeatures::Eye(sketch, look, {40, 43}, 7);
    } else {
        MonsterFeatures::Eyes(sketch, look, {32, 46}, 4.2f);
    }
    sketch.Ellipse(40, 55, 3, 2.2f, MOUTH);
    return {{40, 17}, 28};
}

}  // namespace game
