/*
 * Paints the monster families that are built from limbs, wings, coils or armour, in the 80-unit
 * design space where y grows downwards. Each method works from back to front: shadow first, then
 * whatever lies behind the body, then torso, head and face, so moving a line changes what covers
 * what. The look's colour ramps tint the parts, and its single trait picks between variants, which
 * is why two traits never combine. The returned crest tells the caller where a boss's crown goes,
 * so it has to follow any change to the head.
 */
#include "game/art/MonsterFigures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/MonsterFeatures.h"
#include "game/art/MonsterLook.h"
#include "game/art/Sketch.h"

namespace game {

using engine::Color32;
using engine::Vector2;

namespace {

constexpr Color32 BONE_WHITE = Color32::Hex(0xfffbe8);
constexpr Color32 HOLLOW = Color32::Hex(0x1a1428);
constexpr float PI = std::numbers::pi_v<float>;
const Ramp WOOD = Palette::RampOf(0x8a5a35);
const Ramp BONE = Palette::RampOf(0xeee6d0);
const Ramp STEEL = Palette::RampOf(0xb8c0cc);

// The tips point up, length units above y, and lean slightly outwards. x is the outer edge of the
// left tusk, and the mirrored call supplies the right one.
void Tusks(Sketch& sketch, float x, float y, float length) {
    sketch.MirroredPolygon({{x, y}, {x + 2.6f, y}, {x - 0.5f, y - length}}, BONE_WHITE);
}

// Leathery wings spread behind the body from the shoulders.
void BatWings(Sketch& sketch, const Ramp& frame, const Ramp& skin) {
    // The dark shape is a little larger than the skin painted over it, and the rim left showing
    // forms the wing's frame. The roots reach in to x 34, where the torso painted later hides
    // them.
    sketch.MirroredPolygon({{34, 42}, {20, 24}, {5, 14}, {3, 30}, {8, 34}, {3, 44}, {13, 42}, {13, 53}, {24, 46}, {34, 50}},
                           frame.dark);
    sketch.MirroredPolygon({{33, 43}, {20, 27}, {7, 18}, {6, 30}, {11, 35}, {7, 42}, {15, 41}, {16, 49}, {24, 44}, {33, 48}},
                           skin.mid);
    sketch.MirroredLine({20, 26}, {15, 41}, frame.dark, 1.3f);
    sketch.MirroredLine({20, 26}, {8, 34}, frame.dark, 1.3f);
}

void FeatherWings(Sketch& sketch, const Ramp& feathers) {
    // The zigzag outer edge makes the separate feather tips. The light patch covers only the part
    // near the shoulder, so the tips stay darker.
    sketch.MirroredPolygon({{34, 42}, {22, 24}, {6, 16}, {8, 26}, {2, 30}, {8, 35}, {2, 41}, {10, 44}, {6, 50}, {16, 50},
                            {34, 50}},
                           feathers.mid);
    sketch.MirroredPolygon({{34, 42}, {22, 26}, {10, 20}, {12, 30}, {20, 38}, {34, 47}}, feathers.light);
    sketch.MirroredLine({8, 35}, {20, 40}, feathers.dark, 1.2f);
    sketch.MirroredLine({10, 44}, {22, 45}, feathers.dark, 1.2f);
}

// Runs on the right side only and is not mirrored. Callers paint it before the body, which then
// covers or adjoins its root.
void Tail(Sketch& sketch, const Ramp& ramp, bool arrow) {
    const std::vector<Vector2> path{{52, 66}, {62, 69}, {69, 66}, {72, 58}, {70, 52}};
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // The width falls by one per segment, so the four segments are 5, 4, 3 and 2 wide. A
        // longer path would need a slower taper, as the seventh segment would have width -1.
        sketch.Line(path[i], path[i + 1], ramp.mid, 5.0f - float(i));
    }
    // The point covers the tail's end at {70, 52} and reaches up to y 44. Its last corner, at y
    // 50, notches the back into an arrowhead.
    if (arrow) sketch.Polygon({{66, 52}, {70, 44}, {74, 52}, {70, 50}}, ramp.dark);
}

}  // namespace

// Mane, ears and horns are painted before the head so that it hides their roots, while the muzzle,
// nose, eyes and mouth go on top of it.
MonsterCrest MonsterFigures::Beast(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 27);
    sketch.MirroredShadedEllipse(27, 67, 6.5f, 6.5f, look.body);
    sketch.ShadedEllipse(40, 56, 23, 15, look.body);
    sketch.Ellipse(40, 61, 13, 8, look.belly.mid);
    sketch.MirroredShadedEllipse(33, 70, 5, 4.5f, look.body);
    if (look.trait == MonsterTrait::Mane) {
        std::vector<Vector2> mane;
        for (int point = 0; point < 16; ++point) {
            // Sixteen points 22.5 degrees apart alternate between tips at 23 and valleys at 16.
            // Sideways the tips reach x 17 and 63, 6 units beyond the head, so they stay visible
            // once it is painted.
            const float angle = float(point) * PI / 8, radius = point % 2 ? 16.0f : 23.0f;
            mane.push_back({40 + radius * std::cos(angle), 37 + radius * 0.9f * std::sin(angle)});
        }
        sketch.Polygon(mane, look.accent.mid);
    }
    switch (look.trait) {
        case MonsterTrait::RoundEars:
            sketch.MirroredShadedEllipse(25, 25, 7, 7, look.body);
            sketch.MirroredEllipse(25, 25.5f, 4, 4, Color32::Hex(0xf4a3b4));
            break;
        case MonsterTrait::PointedEars:
            sketch.MirroredPolygon({{25, 31}, {21, 12}, {34, 25}}, look.body.mid);
            sketch.MirroredPolygon({{26, 28}, {23, 17}, {31, 25}}, look.belly.dark);
            break;
        // Small ears for the remaining traits, including Mane, Horns and Tusks, so a beast is
        // never left without any.
        default:
            sketch.MirroredPolygon({{27, 29}, {24, 20}, {33, 26}}, look.body.mid);
            break;
    }
    if (look.trait == MonsterTrait::Horns) MonsterFeatures::Horns(sketch, look, {40, 27}, 26, 16);
    sketch.ShadedEllipse(40, 38, 17, 14, look.body);
    sketch.ShadedEllipse(40, 45.5f, 9, 6.5f, look.belly);
    sketch.Ellipse(40, 42, 3.6f, 2.3f, look.body.dark);
    MonsterFeatures::Eyes(sketch, look, {32.5f, 35}, 3.4f);
    // Tusks replace the fanged mouth here, whereas the goblin wears them over it.
    if (look.trait == MonsterTrait::Tusks) {
        Tusks(sketch, 33.5f, 50, 7);
    } else {
        MonsterFeatures::Fangs(sketch, {35.5f, 48.5f}, 9);
    }
    if (look.trait == MonsterTrait::RoundEars) {
        sketch.MirroredLine({31, 45}, {21, 43}, look.body.dark);
        sketch.MirroredLine({31, 47}, {21, 49}, look.body.dark);
    }
    // The top is that of the head ellipse, 38 - 14 = 24. Ears, mane and horns are left out, so a
    // crown sits on the skull and not on their tips.
    return {{40, 24}, 26};
}

// The club is painted before the tunic and the right hand, so that the hand closes over its grip.
// Ears and horns come before the head, but a hood or headdress comes after it.
MonsterCrest MonsterFigures::Goblin(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 20);
    sketch.MirroredShadedEllipse(34, 65, 3.5f, 7, look.body);
    sketch.MirroredEllipse(33.5f, 72, 5, 2.5f, look.accent.dark);
    // A club in the right hand.
    sketch.Line({57, 62}, {63, 38}, WOOD.mid, 3.5f);
    sketch.ShadedEllipse(64, 36, 4.8f, 6.5f, WOOD);
    sketch.Ellipse(62, 33, 1, 1, WOOD.shine);
    // The lower corners alternate between about y 63 and 66 to give a ragged hem. The light strip
    // that follows shares the left edge of this shape and has to change with it.
    sketch.Polygon({{28, 47}, {52, 47}, {55, 66}, {50, 63}, {45, 67}, {40, 63}, {35, 67}, {30, 63}, {25, 66}}, look.accent.mid);
    sketch.Polygon({{28, 47}, {34, 47}, {30, 63}, {25, 66}}, look.accent.light);
    sketch.Rect(29, 57, 22, 2.2f, look.accent.dark);
    sketch.MirroredShadedEllipse(25, 54, 4, 7, look.body);
    sketch.ShadedEllipse(56, 60, 3.6f, 3.6f, look.body);
    sketch.MirroredPolygon({{28, 33}, {8, 27}, {27, 41}}, look.body.mid);
    sketch.MirroredPolygon({{27, 34}, {14, 30}, {27, 38.5f}}, look.belly.dark);
    if (look.trait == MonsterTrait::Horns) MonsterFeatures::Horns(sketch, look, {40, 26}, 16, 10);
    sketch.ShadedEllipse(40, 36, 15, 13, look.body);
    if (look.trait == MonsterTrait::Hooded) {
        // The lower edge rises to y 30 between x 30 and 50, which leaves the face open. The eyes
        // are painted afterwards at y 34, clear of the cloth.
        sketch.Polygon({{24, 38}, {26, 24}, {40, 18}, {54, 24}, {56, 38}, {50, 30}, {30, 30}}, look.accent.dark);
        sketch.Rect(30, 29, 20, 2, Color32::Hex(0xe8ecf5));
    }
    if (look.trait == MonsterTrait::Mane) {  // a chieftain's feathered headdress
        sketch.Polygon({{28, 27}, {24, 12}, {32, 22}, {34, 8}, {38, 21}, {42, 7}, {45, 21}, {49, 9}, {50, 23}, {57, 13}, {53, 28}},
                       look.accent.light);
        sketch.Rect(27, 25, 26, 3, look.accent.dark);
    }
    sketch.Ellipse(40, 40, 3, 3.5f, look.body.light);
    MonsterFeatures::Eyes(sketch, look, {33.5f, 34}, 3.3f);
    MonsterFeatures::Fangs(sketch, {34, 45}, 12);
    if (look.trait == MonsterTrait::Tusks) Tusks(sketch, 34, 48, 5);
    return {{40, 23}, 24};
}

// One trait cannot be both Flesh and Hooded, so there are three forms: bare bones, fleshed with a
// torn shirt, and robed. The robe hides legs and ribs, so those are drawn only without it.
MonsterCrest MonsterFigures::Skeleton(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 18);
    const bool flesh = look.trait == MonsterTrait::Flesh;
    const bool robed = look.trait == MonsterTrait::Hooded;
    // Bones take a tint of the stage's colour, so no two skeletons match.
    const Ramp bone = flesh ? look.body : Palette::RampOf(Palette::Mix(BONE.mid, look.body.mid, 0.3f));
    // The boss test comes first, so a boss's eye colour wins over the colour for flesh.
    const Color32 glow = look.boss ? look.eye : (flesh ? Color32::Hex(0xe8f070) : Color32::Hex(0x7ff0ff));
    // A rusty sword in the right hand, a staff for the robed.
    if (robed) {
        sketch.Line({58, 72}, {60, 24}, WOOD.dark, 2.4f);
        sketch.Glow(60, 21, 7, 7, look.accent.light.WithAlpha(160), 3);
        sketch.ShadedEllipse(60, 21, 3.6f, 3.6f, look.accent);
    } else {
        // The grip ends near {55, 60}, where the right hand, painted later at {54, 59}, covers it.
        // Moving the arm means moving the sword.
        sketch.Line({55, 60}, {62, 34}, STEEL.mid, 3);
        sketch.Line({52, 59}, {59, 61}, WOOD.mid, 2);
    }
    if (robed) {
        sketch.Polygon({{27, 42}, {53, 42}, {60, 73}, {20, 73}}, look.body.mid);
        sketch.Polygon({{27, 42}, {34, 42}, {30, 73}, {20, 73}}, look.body.light);
        sketch.Rect(37, 42, 6, 31, look.accent.mid);
    } else {
        sketch.MirroredLine({36, 58}, {34, 71}, bone.mid, 2.4f);
        sketch.MirroredEllipse(33, 72.5f, 3.5f, 1.6f, bone.dark);
        sketch.Ellipse(40, 57, 7, 3, bone.mid);
        if (flesh) {
            sketch.Polygon({{29, 43}, {51, 43}, {52, 58}, {47, 55}, {43, 59}, {38, 55}, {33, 59}, {28, 56}}, look.accent.mid);
        } else {
            sketch.Line({40, 43}, {40, 57}, bone.dark, 2);
            for (int rib = 0; rib < 3; ++rib) {
                const float y = 46 + float(rib) * 3.2f;
                // The ribs sit at y 46, 49.2 and 52.4, and their outer ends move in from x 31 to
                // 33, so the cage narrows downwards.
                sketch.MirroredLine({39, y}, {31 + float(rib), y + 1}, bone.light, 1.8f);
            }
        }
    }
    sketch.MirroredLine({31, 45}, {26, 58}, bone.mid, 2.2f);
    sketch.MirroredEllipse(26, 59, 2.2f, 2.2f, bone.light);
    // The cowl goes on before the skull and is wider all round, so it frames the face instead of
    // covering it.
    if (robed) sketch.Polygon({{25, 36}, {28, 20}, {40, 14}, {52, 20}, {55, 36}, {50, 46}, {30, 46}}, look.body.dark);
    sketch.ShadedEllipse(40, 32, 12.5f, 11.5f, bone);
    sketch.Rect(34, 39, 12, 5, bone.mid);
    // Gives four lines, at x 35.5, 38, 40.5 and 43; the next value, 45.5, ends the loop inside the
    // jaw, which stops at 46.
    for (float tooth = 35.5f; tooth < 45; tooth += 2.5f) sketch.Line({tooth, 40.5f}, {tooth, 43.5f}, bone.dark);
    sketch.MirroredEllipse(34.5f, 31.5f, 3.6f, 4, HOLLOW);
    sketch.MirroredEllipse(34.5f, 32, 1.3f, 1.3f, glow);
    // The shared eye painter is not used for a skull, so the boss's glow has to be added here,
    // over the finished sockets.
    if (look.boss) sketch.Glow(40, 32, 16, 10, look.eye.WithAlpha(120), 3);
    sketch.Polygon({{39, 36}, {41, 36}, {40, 38.5f}}, HOLLOW);
    if (flesh) sketch.Line({30, 26}, {35, 28}, look.body.dark, 1.2f);
    return {{40, 20.5f}, 24};
}

// Arms and fists are painted after the torso and its decoration, so they hang in front. The head
// follows last and covers the roots of ears and horns.
MonsterCrest MonsterFigures::Golem(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 31);
    // Ice counts as rocky, so it gets the cracks and the rune as well as the shards further down.
    // The other traits get a belly patch and a cloth instead.
    const bool rocky = look.trait == MonsterTrait::Stone || look.trait == MonsterTrait::Ice;
    sketch.MirroredShadedEllipse(31, 67, 7, 6.5f, look.body);
    sketch.ShadedEllipse(40, 48, 24, 20, look.body);
    if (rocky) {
        sketch.Line({28, 40}, {34, 50}, look.body.dark, 1.3f);
        sketch.Line({34, 50}, {30, 58}, look.body.dark, 1.3f);
        sketch.Line({50, 38}, {46, 48}, look.body.dark, 1.3f);
        // Runes that glow in the chest.
        sketch.Glow(40, 48, 7, 7, look.accent.light.WithAlpha(170), 3);
        sketch.Polygon({{40, 43}, {43, 48}, {40, 53}, {37, 48}}, look.accent.shine);
    } else {
        sketch.Ellipse(40, 52, 14, 10, look.belly.mid);
        sketch.Polygon({{25, 58}, {55, 58}, {52, 68}, {44, 65}, {36, 68}, {28, 65}}, look.accent.mid);
        sketch.Rect(25, 57, 30, 2.5f, look.accent.dark);
    }
    if (look.trait == MonsterTrait::Ice) {
        sketch.MirroredPolygon({{20, 34}, {16, 20}, {24, 32}}, look.belly.shine);
        sketch.MirroredPolygon({{26, 31}, {25, 18}, {30, 30}}, look.belly.light);
    }
    sketch.MirroredShadedEllipse(14, 50, 8, 13, look.body);
    sketch.MirroredShadedEllipse(13, 63, 7, 6, look.body);
    if (look.trait == MonsterTrait::PointedEars) sketch.MirroredPolygon({{31, 27}, {22, 20}, {31, 32}}, look.body.mid);
    if (look.trait == MonsterTrait::Horns) MonsterFeatures::Horns(sketch, look, {40, 21}, 16, 12);
    sketch.ShadedEllipse(40, 28, 11, 9.5f, look.body);
    if (look.trait == MonsterTrait::OneEye) {
        // Eye is called directly because Eyes would add a mirrored second one. The brows belong to
        // Eyes too, so a one-eyed golem has none.
        MonsterFeatures::Eye(sketch, look, {40, 26.5f}, 5);
    } else {
        MonsterFeatures::Eyes(sketch, look, {35.5f, 27}, 2.6f);
    }
    if (look.trait == MonsterTrait::Tusks) {
        // Fangs normally paints the mouth, so the tusked variant needs its own. The colour repeats
        // the one used there, and the two should be changed together.
        sketch.Rect(35, 32.5f, 10, 2, Color32::Hex(0x4a1626));
        Tusks(sketch, 35, 34.5f, 5);
    } else {
        MonsterFeatures::Fangs(sketch, {35, 32.5f}, 10);
    }
    return {{40, 18.5f}, 20};
}

// The coils come first, then any side necks and heads, then the middle ones, so the main head is
// in front. The two lambdas take positions and sizes so that all heads share one drawing.
MonsterCrest MonsterFigures::Serpent(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 30);
    sketch.ShadedEllipse(40, 67, 27, 8, look.body);
    sketch.Ellipse(40, 69.5f, 18, 3, look.belly.mid);
    sketch.ShadedEllipse(40, 58.5f, 21, 7, look.body);
    sketch.Ellipse(40, 60.5f, 13, 2.5f, look.belly.mid);
    const bool many = look.trait == MonsterTrait::ManyHeads;
    // Strings nine overlapping discs along a line. The sine is 0 at both ends and 1 halfway, so
    // the neck still meets its end points but bends 5 units to the right: from {48, 56} to {42,
    // 32} its middle lies at {50, 44}. The steps have to stay shorter than the radius or the neck
    // would look beaded.
    auto neck = [&](Vector2 from, Vector2 to, float radius) {
        for (int step = 0; step <= 8; ++step) {
            const float t = float(step) / 8;
            const float x = from.x + (to.x - from.x) * t + 5 * std::sin(t * PI);
            const float y = from.y + (to.y - from.y) * t;
            sketch.ShadedEllipse(x, y, radius, radius, look.body);
            sketch.Ellipse(x - radius * 0.3f, y, radius * 0.45f, radius * 0.8f, look.belly.mid);
        }
    };
    // All offsets scale with size except the fork of the tongue, which keeps its 1.5 spread and
    // line widths so that it stays visible on small heads.
    auto head = [&](Vector2 at, float size) {
        if (look.trait == MonsterTrait::Hooded) sketch.ShadedEllipse(at.x, at.y + 7 * size, 15 * size, 13 * size, look.body);
        if (look.trait == MonsterTrait::Hooded) sketch.Ellipse(at.x, at.y + 9 * size, 8 * size, 8 * size, look.belly.mid);
        sketch.ShadedEllipse(at.x, at.y, 12 * size, 9 * size, look.body);
        sketch.ShadedEllipse(at.x, at.y + 5 * size, 7 * size, 4.5f * size, look.body);
        // Each eye is placed on its own because Eyes mirrors about the picture's centre, which
        // would be wrong for the side heads at x 18 and 62. It also means that serpents get no
        // brows, even fierce ones.
        MonsterFeatures::Eye(sketch, look, {at.x - 5 * size, at.y - 1.5f * size}, 3 * size);
        MonsterFeatures::Eye(sketch, look, {at.x + 5 * size, at.y - 1.5f * size}, 3 * size);
        sketch.Line({at.x, at.y + 9 * size}, {at.x, at.y + 13 * size}, Color32::Hex(0xe0304a), 1.2f);
        sketch.Line({at.x, at.y + 13 * size}, {at.x - 1.5f, at.y + 15 * size}, Color32::Hex(0xe0304a), 1);
        sketch.Line({at.x, at.y + 13 * size}, {at.x + 1.5f, at.y + 15 * size}, Color32::Hex(0xe0304a), 1);
    };
    if (many) {
        neck({30, 56}, {20, 30}, 5);
        neck({50, 56}, {60, 30}, 5);
        head({18, 26}, 0.7f);
        head({62, 26}, 0.7f);
    }
    neck({48, 56}, {42, 32}, 7);
    if (look.trait == MonsterTrait::Horns) MonsterFeatures::Horns(sketch, look, {40, 20}, 14, 10);
    head({40, 25}, 1);
    // Refers to the middle head only, so a many-headed boss wears a single crown.
    return {{40, 16.5f}, 22};
}

// The Mane trait turns the dragon into a griffin, with feathered wings, a plain tail, a tuft and a
// beak. Wings and tail are painted first because they belong behind the body.
MonsterCrest MonsterFigures::Dragon(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 30);
    const bool griffin = look.trait == MonsterTrait::Mane;
    if (griffin) {
        FeatherWings(sketch, look.belly);
    } else {
        BatWings(sketch, look.body, Palette::RampOf(Palette::Mix(look.body.mid, look.accent.mid, 0.4f)));
    }
    Tail(sketch, look.body, !griffin);
    sketch.MirroredShadedEllipse(29, 69, 6.5f, 5, look.body);
    sketch.ShadedEllipse(40, 56, 17, 15, look.body);
    sketch.ShadedEllipse(40, 58, 9, 12, look.belly);
    // Marks belly plates at y 52, 56, 60 and 64. The neck and head are painted afterwards.
    for (float y = 52; y < 68; y += 4) sketch.Line({33, y}, {47, y}, look.belly.dark);
    sketch.ShadedEllipse(40, 42, 8, 9, look.body);
    if (look.trait == MonsterTrait::Horns) MonsterFeatures::Horns(sketch, look, {40, 25}, 16, 15);
    if (griffin) sketch.Polygon({{28, 26}, {34, 14}, {40, 22}, {46, 14}, {52, 26}}, look.accent.light);
    sketch.ShadedEllipse(40, 30, 13, 10, look.body);
    if (griffin) {
        sketch.Polygon({{34, 34}, {46, 34}, {40, 44}}, Color32::Hex(0xf5c542));
        // Lightens the left half of the beak; it shares that side's corners with the full shape
        // above, so both have to move together.
        sketch.Polygon({{34, 34}, {40, 34}, {40, 44}}, Color32::Hex(0xffe28a));
    } else {
        // The snout takes the place of the beak and carries its own nostrils and two small teeth,
        // so Fangs is not called here.
        sketch.ShadedEllipse(40, 37, 8, 5.5f, look.body);
        sketch.MirroredEllipse(37.5f, 36, 1, 1, look.body.dark);
        sketch.MirroredPolygon({{34, 40}, {36, 40}, {35, 43}}, BONE_WHITE);
    }
    MonsterFeatures::Eyes(sketch, look, {34, 28}, 3);
    return {{40, 20}, 24};
}

// The Feathers trait swaps bat wings for dark feathered ones and horns for a halo. With any other
// trait the horns are always drawn, unlike in the other figures, where they need the Horns trait.
MonsterCrest MonsterFigures::Demon(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 24);
    if (look.trait == MonsterTrait::Feathers) {
        FeatherWings(sketch, Palette::RampOf(0x3a3450));
        sketch.Ring(40, 16, 9, 2.6f, 1.3f, Color32::Hex(0xb9a4ff));
    } else {
        BatWings(sketch, look.accent, Palette::RampOf(Palette::Mix(look.body.dark, look.accent.dark, 0.5f)));
    }
    Tail(sketch, look.body, true);
    sketch.MirroredShadedEllipse(33, 67, 5, 7, look.body);
    sketch.MirroredPolygon({{29, 72}, {37, 72}, {33, 75}}, look.body.dark);
    sketch.ShadedEllipse(40, 52, 14, 14, look.body);
    sketch.Line({40, 46}, {40, 60}, look.body.dark, 1.2f);
    sketch.Line({35, 53}, {45, 53}, look.body.dark, 1.2f);
    sketch.MirroredShadedEllipse(24, 50, 5, 9, look.body);
    sketch.MirroredPolygon({{20, 57}, {22, 62}, {24, 57}}, BONE_WHITE);
    if (look.trait != MonsterTrait::Feathers) MonsterFeatures::Horns(sketch, look, {40, 26}, 14, 18);
    sketch.ShadedEllipse(40, 32, 11, 10, look.body);
    if (look.trait == MonsterTrait::OneEye) {
        MonsterFeatures::Eye(sketch, look, {40, 30}, 4.5f);
    } else {
        MonsterFeatures::Eyes(sketch, look, {35.5f, 31}, 2.8f);
    }
    MonsterFeatures::Fangs(sketch, {34.5f, 37}, 11);
    return {{40, 22}, 22};
}

// Cape and sword are painted before the armour, and the shield after the torso. The shoulder
// plates follow and overlap the shield's upper edge.
MonsterCrest MonsterFigures::Knight(Sketch& sketch, const MonsterLook& look) {
    MonsterFeatures::Shadow(sketch, 24);
    // Mixing 45 percent grey into the body colour makes it read as metal while stages still
    // differ.
    const Ramp metal = Palette::RampOf(Palette::Mix(look.body.mid, Color32::Hex(0x8a90a0), 0.45f));
    // The helmet has no ordinary eyes, so the boss's eye colour has to be chosen here; others
    // shine in the accent colour.
    const Color32 glow = look.boss ? look.eye : look.accent.shine;
    sketch.Polygon({{27, 38}, {53, 38}, {62, 73}, {18, 73}}, look.accent.dark);
    sketch.Line({60, 68}, {67, 20}, STEEL.mid, 4.5f);
    sketch.Line({59.5f, 66}, {66, 21}, STEEL.light, 1.2f);
    sketch.Line({54, 50}, {68, 52}, metal.dark, 2.6f);
    sketch.MirroredShadedEllipse(34.5f, 66, 5, 8, metal);
    sketch.ShadedEllipse(40, 50, 14, 13, metal);
    sketch.Rect(27, 56, 26, 2.5f, metal.dark);
    sketch.Polygon({{40, 44}, {44, 49}, {40, 54}, {36, 49}}, look.accent.mid);
    // Shield and sword are not mirrored: the shield stays on the left, the sword on the right.
    sketch.ShadedEllipse(20, 54, 8, 11, metal);
    sketch.ShadedEllipse(20, 54, 5, 7.5f, look.accent);
    sketch.MirroredShadedEllipse(26, 40, 7, 5.5f, metal);
    sketch.MirroredPolygon({{22, 37}, {18, 29}, {26, 35}}, metal.light);
    if (look.trait == MonsterTrait::Horns) {
        MonsterFeatures::Horns(sketch, look, {40, 24}, 16, 14);
    } else {
        // A plume stands in for horns. Its foot lies at y 20 to 22, below the helmet's top at 19,
        // so the helmet painted next covers the join.
        sketch.Polygon({{38, 20}, {46, 8}, {52, 10}, {44, 22}}, look.accent.mid);
    }
    sketch.ShadedEllipse(40, 30, 11, 11, metal);
    // The dark slit has to come first, then the glow, then the two bright eyes. The ridge is
    // painted last and starts at the slit's lower edge, so it leaves the eyes uncovered.
    sketch.Rect(31, 28.5f, 18, 3.5f, HOLLOW);
    sketch.Glow(40, 30, 10, 4, glow.WithAlpha(140), 2);
    sketch.MirroredEllipse(36, 30.2f, 2, 1.1f, glow);
    sketch.Rect(39, 32, 2, 6, metal.dark);
    return {{40, 19}, 22};
}

}  // namespace game
