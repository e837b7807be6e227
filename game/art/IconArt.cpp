/*
 * Draws the game's small icons from code, shape by shape, and decides which icon and badge suit an
 * item. ForItem and BadgeForItem read an ItemProfile, and their results can go to Draw, which
 * paints the icon on a fresh canvas, outlines it in ink and then adds the badge. Name and FromName
 * convert between an icon and its text name through one shared table. The helpers before DrawIcon
 * build shapes that several icons use, such as stars, gems and coins. Later shapes cover earlier
 * ones, so the order of the drawing calls is part of the picture.
 */
#include "game/art/IconArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/Sketch.h"
#include "game/economy/ItemProfile.h"

namespace game {

using engine::Color32;
using engine::Vector2;

namespace {

// Shared by the outline, the badge rim and dark details such as the keyhole.
constexpr Color32 INK = Color32::Hex(0x1d1830);
constexpr Color32 WHITE = Color32::Hex(0xffffff);
constexpr float PI = std::numbers::pi_v<float>;
// The ramps are const but not constexpr, so they may be filled in at startup. Don't draw icons
// from another file's static initialiser, which could run before them.
const Ramp GOLD = Palette::RampOf(0xf5c542);
const Ramp STEEL = Palette::RampOf(0xc4ccd8);
const Ramp WOOD = Palette::RampOf(0x9a6236);
const Ramp RED = Palette::RampOf(0xe04a3a);
const Ramp GREEN = Palette::RampOf(0x5fcf5a);
const Ramp BLUE = Palette::RampOf(0x4aa8f0);
const Ramp GEM = Palette::RampOf(0x4fd8f5);
const Ramp ORANGE = Palette::RampOf(0xff8a2a);
const Ramp PURPLE = Palette::RampOf(0x9a5ae8);
const Ramp LINEN = Palette::RampOf(0xf4f1ea);

// An icon's place in this list is its enum value: Name indexes by the enum and FromName casts the
// index back, so "gem" at index 14 returns Icon(14). A new icon needs its name at the matching
// place and COUNT raised with it.
constexpr std::array<std::string_view, IconArt::COUNT> NAMES{
    "attack", "critical", "critical_damage", "gold_rate", "population", "spawn_speed", "magnet", "gem_time",
    "double_up", "attack_boost", "gold_boost", "gold_grant", "gem_grant", "coin", "gem", "ad", "lock", "reborn",
    "reborn_star", "book", "shop", "trophy", "star"};

// Corners for a star polygon, alternating between the outer and inner radius at equal angles; five
// points make ten corners 36 degrees apart. As y grows downwards, the default turn puts the first
// tip straight up: centre (16, 17) with outer 15 starts at (16, 2). An inner radius close to the
// outer one gives a burst, a small one a thin sparkle.
std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int points, float turn = -PI / 2) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = turn + float(i) * PI / float(points);
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return corners;
}

// Five facets meet at one middle point, going from brightest on top to darkest at the lower right.
// The gem reaches size to either side, 0.55 size up and 0.9 size down, so (16, 14) with size 14
// covers x 2 to 30 and y 6.3 to 26.6.
void CutGem(Sketch& sketch, float x, float y, float size) {
    const Vector2 topLeft{x - size * 0.5f, y - size * 0.55f}, topRight{x + size * 0.5f, y - size * 0.55f};
    const Vector2 left{x - size, y - size * 0.1f}, right{x + size, y - size * 0.1f}, middle{x, y - size * 0.1f};
    const Vector2 bottom{x, y + size * 0.9f};
    sketch.Polygon({topLeft, topRight, middle}, GEM.shine);
    sketch.Polygon({topLeft, left, middle}, GEM.light);
    sketch.Polygon({topRight, right, middle}, GEM.mid);
    sketch.Polygon({left, middle, bottom}, GEM.mid);
    sketch.Polygon({middle, right, bottom}, GEM.dark);
}

// The dark disc set slightly lower shows as the coin's thick bottom edge, so the drawing reaches
// 1.12 radius below y.
void CoinFace(Sketch& sketch, float x, float y, float radius) {
    sketch.Ellipse(x, y + radius * 0.12f, radius, radius, GOLD.dark);
    sketch.ShadedEllipse(x, y, radius, radius, GOLD);
    // Small coins need the minimum width: radius 4 would give a ring of only 0.48, while radius 13
    // gives 1.56.
    sketch.Ring(x, y, radius * 0.7f, radius * 0.7f, std::max(1.0f, radius * 0.12f), GOLD.dark);
    sketch.Polygon(StarPoints({x, y}, radius * 0.45f, radius * 0.2f, 5), GOLD.shine);
}

// Points up, with its tip at top. The head is always 12 wide and 7 tall, so bottom must lie more
// than 7 below top for a shaft to show; 3 to 18 leaves 8 units. The second polygon lightens the
// left half.
void Arrow(Sketch& sketch, float x, float top, float bottom, const Ramp& ramp) {
    sketch.Polygon({{x, top}, {x + 6, top + 7}, {x + 2, top + 7}, {x + 2, bottom}, {x - 2, bottom}, {x - 2, top + 7}, {x - 6, top + 7}},
                   ramp.mid);
    sketch.Polygon({{x, top}, {x - 6, top + 7}, {x - 2, top + 7}, {x - 2, bottom}, {x, bottom}}, ramp.light);
}

// There is no default case, which lets compilers warn about an icon without one; such an icon
// would leave the canvas empty.
void DrawIcon(Sketch& sketch, Icon icon) {
    switch (icon) {
        case Icon::Attack:
            sketch.Line({9, 23}, {26, 6}, STEEL.mid, 4);
            // A thin light line half a unit above the thick one gives the blade its polished edge.
            sketch.Line({9, 21.5f}, {25, 5.5f}, STEEL.light, 1.3f);
            sketch.Line({6, 19}, {13, 26}, GOLD.mid, 3);
            sketch.Line({7, 25}, {4, 28}, WOOD.mid, 3);
            sketch.Ellipse(3.5f, 28.5f, 2, 2, GOLD.light);
            break;
        case Icon::Critical:
            sketch.ShadedEllipse(14, 18, 12, 12, RED);
            sketch.Ring(14, 18, 9, 9, 3, WHITE);
            sketch.Ellipse(14, 18, 3, 3, WHITE);
            sketch.Line({14, 18}, {27, 5}, WOOD.dark, 2);
            sketch.Polygon({{24, 4}, {28, 1}, {31, 4}, {28, 8}}, WHITE);
            break;
        case Icon::CriticalDamage:
            sketch.Polygon(StarPoints({16, 16}, 15, 8, 10), ORANGE.mid);
            // With ten points, neighbouring corners are PI / 10 = 0.314 apart, so a turn of 0.3
            // sets the inner tips almost exactly in front of the outer burst's notches.
            sketch.Polygon(StarPoints({16, 16}, 10, 5.5f, 10, -PI / 2 + 0.3f), GOLD.light);
            sketch.Rect(14.5f, 8, 3, 9, WHITE);
            sketch.Rect(14.5f, 19, 3, 3, WHITE);
            break;
        case Icon::GoldRate:
            sketch.Polygon({{9, 10}, {19, 10}, {17, 14}, {11, 14}}, Palette::RampOf(0xc89a5a).mid);
            sketch.ShadedEllipse(14, 21, 10, 9, Palette::RampOf(0xc89a5a));
            sketch.Rect(9, 12, 10, 2, RED.mid);
            CoinFace(sketch, 14, 21, 4.5f);
            Arrow(sketch, 25, 3, 18, GREEN);
            break;
        case Icon::Population:
            sketch.Polygon({{2, 27}, {14, 6}, {26, 27}}, RED.mid);
            sketch.Polygon({{2, 27}, {14, 6}, {9, 27}}, RED.light);
            sketch.Polygon({{10, 27}, {14, 16}, {18, 27}}, Palette::RampOf(0x4a1626).mid);
            sketch.Line({14, 7}, {14, 1}, WOOD.dark, 1.2f);
            sketch.Polygon({{14.5f, 1}, {21, 3}, {14.5f, 5}}, GOLD.mid);
            // Two crossing bars form a plus sign, drawn last so it stays whole over the tent's
            // right corner.
            sketch.Rect(25, 15, 3.5f, 13, GREEN.mid);
            sketch.Rect(20.5f, 19.5f, 12, 3.5f, GREEN.mid);
            break;
        case Icon::SpawnSpeed:
            sketch.Rect(15, 2, 5, 4, BLUE.dark);
            sketch.ShadedEllipse(17.5f, 18, 11.5f, 11.5f, LINEN);
            sketch.Ring(17.5f, 18, 11.5f, 11.5f, 2.4f, BLUE.mid);
            sketch.Line({17.5f, 18}, {17.5f, 10.5f}, INK, 1.6f);
            sketch.Line({17.5f, 18}, {23, 21}, RED.mid, 1.6f);
            // Speed lines, which end at x = 5, just short of the watch's left side at x = 6.
            sketch.Rect(0, 12, 5, 1.6f, BLUE.light);
            sketch.Rect(0, 17, 4, 1.6f, BLUE.light);
            sketch.Rect(0, 22, 5, 1.6f, BLUE.light);
            break;
        case Icon::Magnet: {
            // One closed outline: the outer arc from left to right, the right leg, the inner arc
            // back from right to left, then the left leg. If the inner arc ran the other way, the
            // outline would cross itself.
            std::vector<Vector2> shape;
            for (int step = 0; step <= 10; ++step) {
                // With y growing downwards, PI to 2 PI is the upper half: from (4, 15) over (16,
                // 3) to (28, 15).
                const float angle = PI + float(step) * PI / 10;
                shape.push_back({16 + 12 * std::cos(angle), 15 + 12 * std::sin(angle)});
            }
            shape.push_back({28, 28});
            shape.push_back({22, 28});
            for (int step = 10; step >= 0; --step) {
                const float angle = PI + float(step) * PI / 10;
                shape.push_back({16 + 6 * std::cos(angle), 15 + 6 * std::sin(angle)});
            }
            shape.push_back({10, 28});
            shape.push_back({4, 28});
            sketch.Polygon(shape, RED.mid);
            // The steel tips match the legs' width, 12 - 6 = 6, and cover their last 6 units; they
            // must move if either radius changes.
            sketch.Rect(4, 22, 6, 6, STEEL.light);
            sketch.Rect(22, 22, 6, 6, STEEL.mid);
            sketch.Line({5, 6}, {7, 8}, GOLD.light, 1.2f);
            sketch.Line({27, 6}, {25, 8}, GOLD.light, 1.2f);
            break;
        }
        case Icon::GemTime:
            sketch.Line({5, 28}, {21, 9}, WOOD.mid, 2.8f);
            sketch.Polygon({{10, 4}, {19, 5}, {27, 11}, {30, 20}, {25, 14}, {18, 9.5f}, {10, 7}}, STEEL.mid);
            sketch.Polygon({{10, 4}, {19, 5}, {27, 11}, {18, 7}}, STEEL.light);
            CutGem(sketch, 24, 24, 6);
            break;
        case Icon::DoubleUp:
            // The same chevron twice, the second 10 units lower and a shade darker.
            sketch.Polygon({{16, 2}, {29, 15}, {23, 15}, {16, 8}, {9, 15}, {3, 15}}, GREEN.light);
            sketch.Polygon({{16, 12}, {29, 25}, {23, 25}, {16, 18}, {9, 25}, {3, 25}}, GREEN.mid);
            sketch.Polygon(StarPoints({27, 4}, 3.5f, 1.2f, 4), WHITE);
            break;
        case Icon::AttackBoost:
            sketch.Polygon({{16, 1}, {20, 8}, {25, 5}, {26, 14}, {29, 18}, {25, 29}, {7, 29}, {3, 18}, {6, 14}, {7, 5}, {12, 8}},
                           ORANGE.mid);
            sketch.Polygon({{16, 8}, {19, 13}, {22, 12}, {23, 20}, {21, 28}, {11, 28}, {9, 20}, {10, 12}, {13, 13}}, GOLD.light);
            sketch.Rect(14.5f, 5, 3, 17, STEEL.light);
            sketch.Rect(16.5f, 5, 1, 17, STEEL.mid);
            sketch.Rect(9.5f, 21, 13, 3, GOLD.dark);
            sketch.Rect(14.5f, 24, 3, 5, WOOD.mid);
            break;
        case Icon::GoldBoost:
            // Eight rays 45 degrees apart, from radius 8 out to 15. Their bases lie inside the
            // coin of radius 9 drawn afterwards, so no gap shows between ray and coin.
            for (int ray = 0; ray < 8; ++ray) {
                const float angle = float(ray) * PI / 4;
                const Vector2 tip{16 + 15 * std::cos(angle), 16 + 15 * std::sin(angle)};
                const Vector2 a{16 + 8 * std::cos(angle - 0.35f), 16 + 8 * std::sin(angle - 0.35f)};
                const Vector2 b{16 + 8 * std::cos(angle + 0.35f), 16 + 8 * std::sin(angle + 0.35f)};
                sketch.Polygon({a, tip, b}, GOLD.light);
            }
            CoinFace(sketch, 16, 16, 9);
            break;
        case Icon::GoldGrant:
            // The coins come before the chest, so the lid, starting at y = 12, hides the bottoms
            // of the lower two and they seem to stick out of it.
            CoinFace(sketch, 11, 10, 4);
            CoinFace(sketch, 20, 9, 4);
            CoinFace(sketch, 16, 6, 4);
            sketch.Rect(3, 12, 26, 6, WOOD.dark);
            sketch.Rect(3, 12, 26, 2, WOOD.light);
            sketch.Rect(3, 18, 26, 11, WOOD.mid);
            sketch.Rect(3, 18, 26, 1.5f, WOOD.dark);
            sketch.Rect(7, 12, 2.5f, 17, GOLD.mid);
            sketch.Rect(22.5f, 12, 2.5f, 17, GOLD.mid);
            sketch.Rect(14, 16, 4, 6, GOLD.light);
            sketch.Rect(15.2f, 18.5f, 1.6f, 2, INK);
            break;
        case Icon::GemGrant:
            CutGem(sketch, 9, 20, 7);
            CutGem(sketch, 23, 20, 7);
            CutGem(sketch, 16, 12, 8.5f);
            break;
        case Icon::Coin:
            CoinFace(sketch, 16, 15.5f, 13);
            break;
        case Icon::Gem:
            CutGem(sketch, 16, 14, 14);
            sketch.Polygon(StarPoints({25, 6}, 4, 1.3f, 4), WHITE);
            break;
        case Icon::Ad:
            sketch.Line({12, 6}, {8, 1.5f}, INK, 1.2f);
            sketch.Line({20, 6}, {24, 1.5f}, INK, 1.2f);
            sketch.Rect(3, 7, 26, 20, ORANGE.dark);
            sketch.Rect(4, 6, 24, 20, ORANGE.mid);
            sketch.Rect(4, 6, 24, 2, ORANGE.light);
            sketch.Polygon({{12.5f, 10}, {12.5f, 22}, {22, 16}}, WHITE);
            break;
        case Icon::Lock:
            // The shackle is a full ring; the body painted over it from y = 14 hides its lower
            // part.
            sketch.Ring(16, 13, 7.5f, 8, 2.8f, STEEL.mid);
            sketch.Rect(6, 14, 20, 15, GOLD.dark);
            // Two units shorter than the dark block beneath, which leaves a shaded bottom edge.
            sketch.Rect(6, 14, 20, 13, GOLD.mid);
            sketch.Rect(6, 14, 20, 2, GOLD.light);
            sketch.Ellipse(16, 20, 2.4f, 2.4f, INK);
            sketch.Rect(15, 21, 2, 4, INK);
            break;
        case Icon::Reborn: {
            // The arc starts at the lower right and runs clockwise on screen in 16 short lines. It
            // sweeps 2 PI - 1.5 radians, about 274 degrees, so a gap stays open on the right.
            Vector2 previous{16 + 12 * std::cos(0.7f), 16 + 12 * std::sin(0.7f)};
            for (int step = 1; step <= 16; ++step) {
                const float angle = 0.7f + float(step) * (2 * PI - 1.5f) / 16;
                const Vector2 point{16 + 12 * std::cos(angle), 16 + 12 * std::sin(angle)};
                sketch.Line(previous, point, ORANGE.mid, 3.6f);
                previous = point;
            }
            // previous now holds the end of the arc, about (24.4, 7.4). The arrowhead moves with
            // it if the sweep changes, but its downward direction is fixed and would need
            // adjusting.
            sketch.Polygon({{previous.x - 5, previous.y - 3}, {previous.x + 5, previous.y - 4}, {previous.x + 1, previous.y + 5}},
                           ORANGE.light);
            sketch.Polygon(StarPoints({16, 16}, 7, 3, 5), GOLD.light);
            break;
        }
        case Icon::RebornStar:
            sketch.ShadedEllipse(16, 16, 14, 14, PURPLE);
            sketch.Polygon(StarPoints({16, 16.5f}, 10.5f, 4.5f, 5), GOLD.mid);
            sketch.Polygon(StarPoints({16, 16.5f}, 5, 2.2f, 5), GOLD.shine);
            break;
        case Icon::Book:
            // Back cover, pages and front cover overlap in this order. The pages reach x = 27 and
            // the front cover stops at 24, so a strip 3 wide shows between the covers.
            sketch.Rect(6, 4, 21, 25, Palette::RampOf(0x8a3a3a).dark);
            sketch.Rect(24, 6, 3, 21, LINEN.mid);
            sketch.Rect(5, 3, 19, 25, Palette::RampOf(0x8a3a3a).mid);
            sketch.Rect(5, 3, 2.5f, 25, Palette::RampOf(0x8a3a3a).light);
            sketch.Polygon(StarPoints({15.5f, 14}, 6, 2.6f, 5), GOLD.light);
            // The corner at 29.5 between two at 31 cuts the notch into the end of the bookmark.
            sketch.Polygon({{19, 26}, {22, 26}, {22, 31}, {20.5f, 29.5f}, {19, 31}}, RED.light);
            break;
        case Icon::Shop:
            // The handle is a full ring centred on the bag's top edge, y = 11, so the bag hides
            // its lower half.
            sketch.Ring(16, 11, 6, 7, 1.8f, WOOD.dark);
            sketch.Rect(5, 11, 22, 18, ORANGE.dark);
            sketch.Rect(5, 11, 21, 17, ORANGE.mid);
            sketch.Rect(5, 11, 21, 2, ORANGE.light);
            CoinFace(sketch, 15.5f, 20, 5);
            break;
        case Icon::Trophy:
            // Both handles are full rings; the cup drawn next covers their inner sides.
            sketch.Ring(7, 11, 5, 5, 1.8f, GOLD.dark);
            sketch.Ring(25, 11, 5, 5, 1.8f, GOLD.dark);
            sketch.Polygon({{7, 4}, {25, 4}, {23, 16}, {16, 21}, {9, 16}}, GOLD.mid);
            sketch.Polygon({{7, 4}, {12, 4}, {12, 17}, {9, 16}}, GOLD.light);
            sketch.Rect(14, 20, 4, 5, GOLD.dark);
            sketch.Rect(9, 25, 14, 4, WOOD.mid);
            sketch.Polygon(StarPoints({16, 11}, 4, 1.8f, 5), GOLD.shine);
            break;
        case Icon::Star:
            sketch.Polygon(StarPoints({16, 17}, 15, 6.5f, 5), GOLD.mid);
            sketch.Polygon(StarPoints({16, 17}, 7, 3, 5), GOLD.shine);
            break;
    }
}

// Sits in the lower right corner. It is drawn after the ink outline and so brings its own rim, an
// ink disc of radius 6 under a coloured one of radius 5. Anything other than None or Gem gets the
// play sign, so a new badge kind needs its own branch.
void DrawBadge(Sketch& sketch, IconBadge badge) {
    if (badge == IconBadge::None) return;
    sketch.Ellipse(26, 26, 6, 6, INK);
    if (badge == IconBadge::Gem) {
        sketch.Ellipse(26, 26, 5, 5, PURPLE.dark);
        CutGem(sketch, 26, 25.5f, 3.4f);
    } else {
        sketch.Ellipse(26, 26, 5, 5, ORANGE.mid);
        sketch.Polygon({{24, 23}, {24, 29}, {29, 26}}, WHITE);
    }
}

}  // namespace

// The sketch paints straight into canvas, which is then returned. The outline has to follow the
// icon, since it is drawn around what is already there, and precede the badge, or both would be
// outlined together as one shape.
engine::PixelCanvas IconArt::Draw(Icon icon, IconBadge badge) {
    engine::PixelCanvas canvas(SIZE, SIZE);
    Sketch sketch(canvas, float(SIZE));
    DrawIcon(sketch, icon);
    sketch.Brush().InkOutline(INK);
    DrawBadge(sketch, badge);
    return canvas;
}

// There is no range check: icon must be a value that has an entry in NAMES.
std::string_view IconArt::Name(Icon icon) { return NAMES[size_t(icon)]; }

// Needs an exact match, case included; an unknown name gives nullopt, not a fallback icon.
std::optional<Icon> IconArt::FromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return Icon(i);
    }
    return std::nullopt;
}

// The first test that holds decides, so the order is a ranking: an item with both CriticalRate and
// AttackPower shows the critical icon. Granted gems and gold come last and show only when no
// effect above them applies. An item that passes no test gets the star.
Icon IconArt::ForItem(const ItemProfile& item) {
    // Either the flag or an amount is enough, and != 0 lets a negative amount count too.
    if (item.MagneticTimeEnabled || item.MagneticTime != 0) return Icon::Magnet;
    if (item.GemTimeEnabled || item.GemTime != 0) return Icon::GemTime;
    if (item.FastImprovementRate != 0) return Icon::DoubleUp;
    // For the two multipliers only the flag is read, so an amount without it doesn't choose these
    // icons.
    if (item.AttackPowerMultipleEnabled) return Icon::AttackBoost;
    if (item.GoldMultipleEnabled) return Icon::GoldBoost;
    if (item.MaxUnitCount != 0) return Icon::Population;
    if (item.SpawnTime != 0) return Icon::SpawnSpeed;
    if (item.CriticalRate != 0) return Icon::Critical;
    if (item.CriticalDamage != 0) return Icon::CriticalDamage;
    if (item.MoreGoldRate != 0) return Icon::GoldRate;
    if (item.AttackPower != 0) return Icon::Attack;
    // Unlike the stats above, a grant must be greater than zero; otherwise the next test gets its
    // turn.
    if (item.Gem > 0) return Icon::GemGrant;
    if (item.Gold > 0) return Icon::GoldGrant;
    return Icon::Star;
}

// Shows how the item is paid for. Fixed-price items share the gem badge, and gold-price items
// carry none.
IconBadge IconArt::BadgeForItem(const ItemProfile& item) {
    switch (item.PriceType) {
        case ImprovementItemPriceType::GemPrice:
        case ImprovementItemPriceType::FixedPrice: return IconBadge::Gem;
        case ImprovementItemPriceType::AdPrice: return IconBadge::Ad;
        case ImprovementItemPriceType::GoldPrice: return IconBadge::None;
    }
    // Reached only if PriceType holds a value outside the cases above.
    return IconBadge::None;
}

}  // namespace game
