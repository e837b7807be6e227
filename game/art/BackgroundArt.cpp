/*
 * Paints a full backdrop from one row of a theme table, back to front: sky, distant land, ground,
 * small ground marks, mound, arena, portal and last a dark strip. Later steps cover earlier ones,
 * so their order is part of the picture. The row gives the colours, its land picks the scenery and
 * its pattern the arena floor, while the layout gives the horizon and the places of the mound,
 * arena, portal and strip. Scattered positions come from a hash of fixed numbers, so no random
 * state is kept.
 */
#include "game/art/BackgroundArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "game/art/PixelBrush.h"

namespace game {

using engine::Color32;
using engine::Vector2;

namespace {

// Picks the scenery. The switches in DrawSky and DrawFarLand have no default, so a new value gets
// a plain gradient sky and no distant land until both have a case for it; DrawGroundDetails falls
// back to small flat marks.
enum class Land { Hills, Pines, DeadTrees, Dunes, Mountains, Graves, Volcano, Sea, Fortress, Crystals };
// Picks the marks on the arena floor. Cracks and Puddles are shapes laid on after the pixel loop
// in DrawArena; the others are decided pixel by pixel inside it.
enum class Pattern { Stripes, Ripples, Sparkles, Cracks, Tiles, Puddles, Dots, Planks };

// Colours are 0xRRGGBB without alpha, which Hex adds where they are used. THEMES fills the fields
// by position, so a colour added or moved here must be added or moved in each row too.
struct Theme {
    uint32_t skyTop, skyBottom, far, near, groundTop, groundBottom, arena, arenaEdge, accent, mound;
    Land land;
    Pattern pattern;
};

constexpr uint8_t UNDER_FIELD_SHADE = 70;  // the darker strip under the field

// The row's place is the theme number, so a row put in the middle renumbers those after it. Theme
// 0 is Hills with Stripes and theme 9 is Crystals with Cracks.
constexpr std::array<Theme, BackgroundArt::THEME_COUNT> THEMES{{
    {0x5fb8f0, 0xcdeeff, 0x86cc72, 0x5aa84f, 0x7cc95c, 0x4f9a44, 0x9fd67c, 0x3f7f37, 0xfff07a, 0x5a9a48, Land::Hills, Pattern::Stripes},
    {0x7fc8c0, 0xe0f5d8, 0x3f8058, 0x245a3c, 0x4f8f48, 0x2f6a38, 0x6fae5a, 0x2a5a30, 0xe05a4a, 0x3f7a3f, Land::Pines, Pattern::Stripes},
    {0x4a5a4a, 0xa8b88a, 0x3a4a3a, 0x2a3a2a, 0x5a6a3a, 0x3a4a2a, 0x6a7a48, 0x2a3a22, 0xa0e060, 0x4a5a34, Land::DeadTrees, Pattern::Puddles},
    {0xf07a4a, 0xffd9a0, 0xe0a466, 0xc8844a, 0xe8bc78, 0xc0904f, 0xf2d39a, 0x9c6b38, 0x4f9a4f, 0xc08a50, Land::Dunes, Pattern::Ripples},
    {0x8fb8e8, 0xeaf4ff, 0xa8bad8, 0x7f9ac0, 0xf2f6ff, 0xc8d8ec, 0xe2ecfa, 0x8aa2c8, 0x9fe0ff, 0xb8cbe6, Land::Mountains, Pattern::Sparkles},
    {0x141830, 0x4a3a70, 0x2a2a48, 0x1e1e36, 0x3a3a5a, 0x1e1e34, 0x4a4a6a, 0x16162a, 0xb8a8ff, 0x2e2e4a, Land::Graves, Pattern::Dots},
    {0x2a1020, 0x8a2a2a, 0x3a2028, 0x2a1a20, 0x5a3a3a, 0x2a1a1e, 0x6a4440, 0x2a1418, 0xff8a2a, 0x4a2a2a, Land::Volcano, Pattern::Cracks},
    {0x58b0e8, 0xd8f0ff, 0x2a7ab8, 0x1f5f98, 0xf0dca8, 0xd8be84, 0xb88a58, 0x6a4424, 0xffffff, 0xd8c090, Land::Sea, Pattern::Planks},
    {0x2a0a14, 0xc0402a, 0x2a1a2a, 0x1a1020, 0x4a2a30, 0x1a0a10, 0x5a3038, 0x1a0810, 0xff5a3a, 0x3a2028, Land::Fortress, Pattern::Tiles},
    {0x08040f, 0x3a1050, 0x2a0a3a, 0x1a0828, 0x2a1038, 0x0e0616, 0x341848, 0xc050ff, 0xff60e0, 0x241032, Land::Crystals, Pattern::Cracks},
}};

// A repeatable scatter of numbers in 0..1, so each background is drawn the same every run.
float Scatter(int index, int salt) {
    // The arithmetic is unsigned, so overflow wraps in a defined way. The salt separates series: a
    // star takes its x with salt 1 and its y with salt 2, and a shared salt would tie the two
    // together. Changing a constant or a salt moves the scenery that uses it.
    uint32_t value = uint32_t(index) * 0x9E3779B1u + uint32_t(salt) * 0x85EBCA77u + 0x165667B1u;
    value ^= value >> 15;
    value *= 0x2C1B3C6Du;
    value ^= value >> 12;
    value *= 0x297A2D39u;
    value ^= value >> 15;
    // Keeps 24 bits, which a float holds exactly, and divides by one more than their largest
    // value, so 0 can come out but 1 cannot.
    return float(value & 0xFFFFFF) / float(0x1000000);
}

Color32 Hex(uint32_t rgb, uint8_t alpha = 255) { return Color32::Hex(rgb, alpha); }

// A vertical gradient in flat bands with a checker dither where they meet: the pixel-art sky.
void BandedGradient(PixelBrush& brush, int top, int bottom, Color32 from, Color32 to, int bands) {
    const int height = std::max(1, bottom - top);
    for (int y = top; y < bottom; ++y) {
        // Position counted in bands. With 90 rows and 9 bands, row 49 gives 4.9: band 4, nine
        // tenths of the way through it, so that row is dithered with band 5.
        const float t = float(y - top) / float(height) * float(bands);
        const int band = std::min(bands - 1, int(t));
        const float within = t - float(band);
        // Divided by bands - 1 so the first band is exactly the from colour and the last exactly
        // the to colour; of 9 bands, band 4 is the even mix. The max keeps a single band from
        // dividing by zero.
        const Color32 colour = Palette::Mix(from, to, float(band) / float(std::max(1, bands - 1)));
        // For the last band this is the band's own colour again, so the bottom rows come out plain
        // and match the colour BottomEdge starts from.
        const Color32 next = Palette::Mix(from, to, float(std::min(bands - 1, band + 1)) / float(std::max(1, bands - 1)));
        for (int x = 0; x < BackgroundArt::WIDTH; ++x) {
            const bool dither = within > 0.8f && (x + y) % 2 == 0;
            brush.Dot(x, y, dither ? next : colour);
        }
    }
}

// Three overlapping ellipses: a wide base at x, y and two puffs raised to the left and right. Size
// scales them all; 18 gives a base with radii of 28.8 by 12.6 pixels.
void Cloud(PixelBrush& brush, float x, float y, float size, Color32 colour) {
    brush.Ellipse(x, y, size * 1.6f, size * 0.7f, colour);
    brush.Ellipse(x - size * 0.6f, y - size * 0.3f, size * 0.8f, size * 0.7f, colour);
    brush.Ellipse(x + size * 0.4f, y - size * 0.5f, size * 0.9f, size * 0.85f, colour);
}

// Scatters stars between the top of the picture and bottom. Each seventh star gets four fainter
// neighbours and becomes a small cross, so 60 stars hold 9 crosses.
void Stars(PixelBrush& brush, float bottom, Color32 colour, int count) {
    for (int star = 0; star < count; ++star) {
        const int x = int(Scatter(star, 1) * BackgroundArt::WIDTH), y = int(Scatter(star, 2) * bottom);
        brush.Dot(x, y, colour);
        if (star % 7 == 0) {
            brush.Dot(x - 1, y, colour.WithAlpha(120));
            brush.Dot(x + 1, y, colour.WithAlpha(120));
            brush.Dot(x, y - 1, colour.WithAlpha(120));
            brush.Dot(x, y + 1, colour.WithAlpha(120));
        }
    }
}

// Base is the y of the foot, and the tree grows upwards from it. For a height of 50 the three
// tiers start 50, 39 and 28 above the foot, spread 11, 16 and 21 to each side and are 21 tall, so
// the lowest ends 7 above the foot. The trunk reaches 10 up and is drawn first, which tucks its
// top under that tier.
void Pine(PixelBrush& brush, float x, float base, float height, Color32 colour, Color32 snow) {
    brush.Rect(int(x) - 1, int(base - height * 0.2f), 3, int(height * 0.2f), Palette::Shade(colour, 0.6f));
    for (int tier = 0; tier < 3; ++tier) {
        const float top = base - height + float(tier) * height * 0.22f;
        const float width = height * (0.22f + 0.1f * float(tier));
        brush.Polygon({{x, top}, {x + width, top + height * 0.42f}, {x - width, top + height * 0.42f}}, colour);
        // A snow colour with alpha 0 leaves the caps out.
        if (snow.a) brush.Polygon({{x, top}, {x + width * 0.35f, top + height * 0.15f}, {x - width * 0.35f, top + height * 0.15f}}, snow);
    }
}

// The gradient fills everything above the horizon first, then the land adds its own sky. Suns,
// moons and clouds stand at fixed pixels, while stars, snow and embers spread with the horizon; a
// layout with a much higher horizon would let the ground cover some of the fixed ones.
void DrawSky(PixelBrush& brush, const Theme& theme, float horizon) {
    BandedGradient(brush, 0, int(horizon), Hex(theme.skyTop), Hex(theme.skyBottom), 9);
    switch (theme.land) {
        case Land::Hills:
            brush.Disc(300, 62, 22, Hex(0xfff2a8));
            brush.Disc(300, 62, 28, Hex(0xfff2a8, 70));
            Cloud(brush, 70, 88, 18, Hex(0xffffff, 235));
            Cloud(brush, 240, 140, 14, Hex(0xffffff, 220));
            break;
        case Land::Pines:
            Cloud(brush, 110, 70, 16, Hex(0xffffff, 210));
            Cloud(brush, 290, 110, 12, Hex(0xffffff, 190));
            break;
        case Land::Dunes:
            brush.Disc(90, 175, 40, Hex(0xffe08a, 90));
            brush.Disc(90, 175, 32, Hex(0xffe08a, 240));
            // Bars at 120, 134 and 148. The sun's top edge is at 143, so the third bar crosses it
            // and must be drawn after it.
            for (int line = 0; line < 3; ++line) brush.Rect(30, 120 + line * 14, 120, 2, Hex(0xffc890, 160));
            break;
        case Land::Mountains:
            brush.Disc(280, 70, 18, Hex(0xffffff, 220));
            Cloud(brush, 90, 60, 14, Hex(0xffffff, 200));
            for (int flake = 0; flake < 50; ++flake) {
                brush.Dot(int(Scatter(flake, 3) * 360), int(Scatter(flake, 4) * horizon), Hex(0xffffff, 200));
            }
            break;
        case Land::Volcano:
            for (int ember = 0; ember < 40; ++ember) {
                brush.Rect(int(Scatter(ember, 5) * 360), int(Scatter(ember, 6) * horizon), 2, 2, Hex(0xffa040, 200));
            }
            Cloud(brush, 250, 60, 20, Hex(0x3a2028, 220));
            Cloud(brush, 80, 40, 16, Hex(0x3a2028, 200));
            break;
        case Land::Fortress:
            brush.Disc(90, 80, 26, Hex(0xff7a4a, 200));
            brush.Disc(90, 80, 36, Hex(0xff7a4a, 50));
            Cloud(brush, 250, 60, 20, Hex(0x3a1020, 220));
            Cloud(brush, 60, 140, 14, Hex(0x3a1020, 200));
            break;
        case Land::Sea:
            brush.Disc(290, 70, 20, Hex(0xfff6c0));
            Cloud(brush, 80, 80, 16, Hex(0xffffff, 230));
            Cloud(brush, 220, 130, 12, Hex(0xffffff, 210));
            break;
        case Land::DeadTrees:
            brush.Disc(260, 80, 20, Hex(0xe8f0c0, 120));
            break;
        case Land::Graves:
            // The stars stop 40 pixels short of the horizon. The moon comes after them, so it
            // hides those behind it, and its two darker spots and faint halo go on top.
            Stars(brush, horizon - 40, Hex(0xf0ecff), 60);
            brush.Disc(290, 62, 24, Hex(0xf4f0d8));
            brush.Disc(282, 56, 5, Hex(0xd8d2b8));
            brush.Disc(298, 72, 4, Hex(0xd8d2b8));
            brush.Disc(290, 62, 34, Hex(0xf4f0d8, 50));
            break;
        case Land::Crystals:
            Stars(brush, horizon, Hex(0xffffff), 90);
            brush.Glow(90, 90, 90, 50, Hex(0xa040ff, 120), 4);
            brush.Glow(280, 150, 70, 40, Hex(0xff40c0, 110), 4);
            break;
    }
}

// Shapes are placed from the horizon upwards, and many reach a little below it on purpose: Draw
// paints the ground next and cuts them off there. An ellipse centred at horizon + 4 therefore
// shows just its upper part, and tree feet leave no gap.
void DrawFarLand(PixelBrush& brush, const Theme& theme, float horizon) {
    const Color32 far = Hex(theme.far), near = Hex(theme.near);
    switch (theme.land) {
        case Land::Hills:
            // Centres run from -30 to 310 in steps of 85. With a radius of 70 the neighbours
            // overlap into one ridge, whose height alternates between 45 and 59.
            for (int hill = 0; hill < 5; ++hill) brush.Ellipse(-30.0f + float(hill) * 85, horizon - 10, 70, 45 + float(hill % 2) * 14, far);
            for (int tree = 0; tree < 4; ++tree) {
                const float x = 30 + float(tree) * 95 + Scatter(tree, 7) * 20, y = horizon - 40 - Scatter(tree, 8) * 12;
                brush.Rect(int(x) - 1, int(y), 3, 10, Hex(0x6b4a2a));
                brush.Disc(x, y - 4, 9, near);
                brush.Disc(x - 3, y - 7, 4, Palette::Mix(near, Hex(0xffffff), 0.25f));
            }
            break;
        case Land::Pines:
            // The back row goes first in the far colour, 46 to 76 tall; the shorter near row then
            // overlaps it, which gives the wood its depth.
            for (int tree = 0; tree < 16; ++tree) Pine(brush, float(tree) * 24 + Scatter(tree, 9) * 10, horizon + 4, 46 + Scatter(tree, 10) * 30, far, {});
            for (int tree = 0; tree < 10; ++tree) Pine(brush, float(tree) * 40 + 12, horizon + 10, 34 + Scatter(tree, 11) * 20, near, {});
            break;
        case Land::Dunes:
            brush.Polygon({{240, horizon - 30}, {282, horizon - 82}, {324, horizon - 30}}, Hex(0xd8945a));
            // Shares the tip and right foot of the triangle before it, so it reads as that shape's
            // shaded side. Move the two together.
            brush.Polygon({{282, horizon - 82}, {324, horizon - 30}, {296, horizon - 30}}, Hex(0xb87a48));
            brush.Ellipse(60, horizon + 4, 140, 40, far);
            brush.Ellipse(300, horizon + 10, 130, 34, near);
            break;
        case Land::Mountains:
            // Peaks are 95 apart and 140 wide, so each overlaps the next, and the alternating
            // colours keep them distinct. Heights run from 90 up to 150.
            for (int peak = 0; peak < 5; ++peak) {
                const float x = -20 + float(peak) * 95, height = 90 + Scatter(peak, 12) * 60;
                brush.Polygon({{x - 70, horizon}, {x, horizon - height}, {x + 70, horizon}}, peak % 2 ? far : near);
                // The snow cap shares the peak's tip; its lower points lie 30, 24 and 32 below
                // that, which makes the edge ragged.
                brush.Polygon({{x - 22, horizon - height + 30}, {x, horizon - height}, {x + 22, horizon - height + 30},
                               {x + 8, horizon - height + 24}, {x - 6, horizon - height + 32}},
                              Hex(0xffffff));
            }
            for (int tree = 0; tree < 9; ++tree) Pine(brush, float(tree) * 44 + 10, horizon + 6, 30, Hex(0x4a6a8a), Hex(0xffffff));
            break;
        case Land::Volcano:
            // The glow is laid before the cone so that it shines from behind the crater. The lava
            // and its two streams follow the cone, and the second ridge comes last, over the
            // cone's right foot.
            brush.Glow(110, horizon - 120, 60, 50, Hex(0xff5020, 150), 4);
            brush.Polygon({{0, horizon}, {90, horizon - 120}, {130, horizon - 120}, {240, horizon}}, far);
            brush.Polygon({{92, horizon - 118}, {128, horizon - 118}, {122, horizon - 96}, {112, horizon - 108}, {100, horizon - 90}},
                          Hex(0xff7a2a));
            brush.Line({110, horizon - 105}, {96, horizon - 40}, Hex(0xff9a3a), 3);
            brush.Line({118, horizon - 100}, {150, horizon - 30}, Hex(0xff7a2a), 2);
            brush.Polygon({{180, horizon}, {290, horizon - 70}, {360, horizon - 20}, {360, horizon}}, near);
            break;
        case Land::Fortress: {
            const Color32 wall = far, dark = Palette::Shade(far, 0.8f), window = Hex(theme.accent);
            brush.Rect(70, int(horizon) - 70, 220, 70, wall);
            // Eleven blocks 12 wide at steps of 20 leave gaps of 8 along the top of the wall.
            for (int merlon = 0; merlon < 11; ++merlon) brush.Rect(70 + merlon * 20, int(horizon) - 78, 12, 8, wall);
            // The towers come after the wall and stand in front of it. The middle one, at 160, is
            // 130 tall and the outer two 100.
            for (const int x : {50, 160, 290}) {
                const int height = x == 160 ? 130 : 100;
                brush.Rect(x, int(horizon) - height, 40, height, dark);
                // The roof reaches 6 pixels past each side of the 40 wide tower and rises 44 above
                // it; the thin spire further down starts at that tip.
                brush.Polygon({{float(x) - 6, horizon - float(height)}, {float(x) + 20, horizon - float(height) - 44},
                               {float(x) + 46, horizon - float(height)}},
                              Hex(0x120810));
                brush.Rect(x + 16, int(horizon) - height + 20, 8, 12, window);
                brush.Polygon({{float(x) + 17, horizon - float(height) - 44}, {float(x) + 20, horizon - float(height) - 60},
                               {float(x) + 23, horizon - float(height) - 44}},
                              Hex(0x120810));
            }
            for (int w = 0; w < 5; ++w) brush.Rect(100 + w * 40, int(horizon) - 44, 6, 10, window);
            // The gate spans 162 to 198, inside the middle tower's 160 to 200, and is drawn after
            // the tower so that it stays visible.
            brush.Rect(162, int(horizon) - 30, 36, 30, Hex(0x0a0408));
            break;
        }
        case Land::Sea: {
            // The sea fills the 46 rows above the horizon, from the far colour down to the near
            // one. The waves, ship and rocks are drawn over it.
            BandedGradient(brush, int(horizon) - 46, int(horizon), far, near, 4);
            for (int wave = 0; wave < 26; ++wave) {
                // Wave rows fall from 42 to 5 above the horizon, so they stay on the water; their
                // lengths cycle through 6, 8, 10 and 12.
                const int x = int(Scatter(wave, 30) * 350), y = int(horizon) - 42 + int(Scatter(wave, 31) * 38);
                brush.Rect(x, y, 6 + wave % 4 * 2, 1, Hex(0xffffff, 170));
            }
            brush.Polygon({{250, horizon - 48}, {290, horizon - 48}, {284, horizon - 40}, {256, horizon - 40}}, Hex(0x5a3a2a));
            brush.Polygon({{268, horizon - 48}, {268, horizon - 80}, {286, horizon - 52}}, Hex(0xf4f0e8));
            brush.Polygon({{266, horizon - 48}, {266, horizon - 72}, {252, horizon - 52}}, Hex(0xe8e0d4));
            brush.Ellipse(30, horizon - 4, 30, 14, Hex(0x6a6a72));
            brush.Ellipse(24, horizon - 10, 14, 8, Hex(0x8a8a92));
            brush.Ellipse(340, horizon - 2, 26, 10, Hex(0x6a6a72));
            break;
        }
        case Land::DeadTrees:
            brush.Ellipse(180, horizon + 10, 220, 40, far);
            for (int tree = 0; tree < 5; ++tree) {
                const float x = 20 + float(tree) * 80 + Scatter(tree, 13) * 20, base = horizon + 6;
                brush.Line({x, base}, {x + 2, base - 70}, near, 5);
                brush.Line({x + 1, base - 40}, {x - 18, base - 62}, near, 3);
                brush.Line({x + 2, base - 55}, {x + 20, base - 78}, near, 2.5f);
                brush.Line({x - 10, base - 52}, {x - 14, base - 70}, near, 2);
            }
            // Pale, thin bands at 60, 38 and 16 above the horizon. They come after the trees so
            // that they veil the trunks and branches too.
            for (int band = 0; band < 3; ++band) brush.Rect(0, int(horizon) - 60 + band * 22, 360, 8, Hex(0xe8f0d0, 40));
            break;
        case Land::Graves:
            brush.Ellipse(80, horizon + 6, 150, 50, far);
            brush.Ellipse(300, horizon + 10, 140, 40, near);
            for (int stone = 0; stone < 7; ++stone) {
                const float x = 20 + float(stone) * 52 + Scatter(stone, 14) * 16, y = horizon - 22 + Scatter(stone, 15) * 14;
                // The block and a disc of half its width, centred on its top edge, make one stone
                // with a round head. Its top lies 22 to 8 above the horizon, so the lower stones
                // have their feet hidden by the ground.
                brush.Rect(int(x), int(y), 12, 16, Hex(0x6a6a88));
                brush.Disc(x + 6, y, 6, Hex(0x6a6a88));
                brush.Rect(int(x) + 5, int(y) + 2, 2, 8, Hex(0x4a4a66));
                brush.Rect(int(x) + 3, int(y) + 4, 6, 2, Hex(0x4a4a66));
            }
            brush.Line({300, horizon - 10}, {305, horizon - 90}, Hex(0x141426), 5);
            brush.Line({304, horizon - 60}, {330, horizon - 85}, Hex(0x141426), 3);
            brush.Line({303, horizon - 70}, {282, horizon - 96}, Hex(0x141426), 3);
            break;
        case Land::Crystals:
            for (int spire = 0; spire < 9; ++spire) {
                const float x = 10 + float(spire) * 42 + Scatter(spire, 17) * 12, height = 40 + Scatter(spire, 18) * 70;
                brush.Polygon({{x - 12, horizon}, {x - 4, horizon - height}, {x + 4, horizon - height - 10}, {x + 12, horizon}}, far);
                brush.Line({x, horizon - height}, {x + 2, horizon - 8}, Hex(0xc050ff, 200), 2);
            }
            for (int rock = 0; rock < 4; ++rock) {
                // The height is counted from the top of the picture and not from the horizon,
                // which leaves these rocks hanging in the sky at 60 to 150.
                const float x = 40 + float(rock) * 90, y = 60 + Scatter(rock, 19) * 90;
                brush.Polygon({{x - 16, y}, {x + 16, y}, {x + 6, y + 16}, {x - 4, y + 20}}, near);
                brush.Rect(int(x) - 16, int(y) - 2, 32, 3, Hex(0x6a3a8a));
                brush.Dot(int(x), int(y) + 6, Hex(theme.accent));
            }
            break;
    }
}

// Tries 70 fixed places between the horizon and the strip at barTop, keeping 6 pixels from the
// first and 4 from the second. A place that is refused is not replaced, so the number of marks
// seen depends on the arena's size, but moving the arena does not shift the marks that stay.
void DrawGroundDetails(PixelBrush& brush, const Theme& theme, const BackgroundLayout& layout) {
    const Color32 accent = Hex(theme.accent);
    for (int mark = 0; mark < 70; ++mark) {
        const float x = Scatter(mark, 20) * BackgroundArt::WIDTH;
        const float y = layout.horizon + 6 + Scatter(mark, 21) * (layout.barTop - layout.horizon - 10);
        const engine::Rect& arena = layout.arena;
        // Skips marks on the arena or within 4 pixels of it, where they would be covered or stick
        // out from under its rim.
        if (x > arena.x - 4 && x < arena.x + arena.width + 4 && y > arena.y - 4 && y < arena.y + arena.height + 4) continue;
        const Color32 tone = Palette::Shade(Hex(theme.groundTop), 0.82f);
        switch (theme.land) {
            case Land::Hills:
            case Land::Pines:
                brush.Dot(int(x), int(y), tone);
                brush.Dot(int(x) + 2, int(y), tone);
                brush.Dot(int(x) + 1, int(y) + 1, tone);
                // Each fifth mark gets a small coloured dot above it, in turn pink (0, 10, 20) and
                // the accent colour (5, 15, 25).
                if (mark % 5 == 0) brush.Rect(int(x), int(y) - 3, 2, 2, mark % 2 ? accent : Hex(0xff8fb0));
                break;
            case Land::Dunes:
                // Marks 0, 9, 18 and so on become an upright 14 pixels tall with a side arm; the
                // rest are short dashes.
                if (mark % 9 == 0) {
                    brush.Rect(int(x), int(y) - 14, 5, 14, accent);
                    brush.Rect(int(x) - 4, int(y) - 10, 3, 6, accent);
                } else {
                    brush.Rect(int(x), int(y), 4, 1, tone);
                }
                break;
            case Land::Volcano:
            case Land::Crystals:
                brush.Line({x, y}, {x + 6, y + 2}, accent.WithAlpha(200));
                break;
            default:
                brush.Rect(int(x), int(y), 3, 2, tone);
                break;
        }
    }
}

// Three ellipses from dark to light: a wider one set 3 lower as the shadow, the mound itself, and
// a paler top raised by 2. The top is 12 and 7 smaller in its radii, so the mound's rectangle has
// to be wider than 24 and taller than 14.
void DrawMound(PixelBrush& brush, const Theme& theme, const engine::Rect& mound) {
    const Color32 base = Hex(theme.mound);
    const float cx = mound.x + mound.width / 2, cy = mound.y + mound.height / 2;
    brush.Ellipse(cx, cy + 3, mound.width / 2 + 4, mound.height / 2 + 2, Palette::Shade(base, 0.7f));
    brush.Ellipse(cx, cy, mound.width / 2, mound.height / 2, base);
    brush.Ellipse(cx, cy - 2, mound.width / 2 - 12, mound.height / 2 - 7, Palette::Mix(base, Hex(0xffffff), 0.18f));
    // Uses the same centre and radii as the paler top, so the ring runs along its edge; change
    // both together.
    if (theme.land == Land::Fortress) brush.Ring(cx, cy - 2, mound.width / 2 - 12, mound.height / 2 - 7, 2, Hex(theme.accent));
    if (theme.land == Land::Crystals || theme.land == Land::Volcano) {
        brush.Ring(cx, cy, mound.width / 2, mound.height / 2, 1.5f, Hex(theme.accent, 200));
    }
}

// Lays a shadow, a rim and a fill on top of each other, then the floor marks. The shadow is the
// arena's own shape moved down by 4, so just its lower edge shows. The fill is inset by 4 on each
// side, and what is left around it is the rim.
void DrawArena(PixelBrush& brush, const Theme& theme, const engine::Rect& arena) {
    engine::PixelCanvas& canvas = brush.Canvas();
    const Color32 edge = Hex(theme.arenaEdge), fill = Hex(theme.arena);
    brush.RoundedRect({arena.x, arena.y + 4, arena.width, arena.height}, 18, Palette::Shade(edge, 0.7f));
    brush.RoundedRect(arena, 18, edge);
    const engine::Rect inner{arena.x + 4, arena.y + 4, arena.width - 8, arena.height - 8};
    brush.RoundedRect(inner, 15, Palette::Mix(fill, Hex(0xffffff), 0.08f), Palette::Shade(fill, 0.92f));
    // The inner pattern never leaves the rounded fill: it is drawn only over the fill's own pixels.
    const Color32 pattern = Palette::Shade(fill, 0.94f);
    auto onFill = [&](int x, int y) { return canvas.GetPixel(x, y).a == 255 && x > inner.x + 3 && x < inner.x + inner.width - 3 && y > inner.y + 3 && y < inner.y + inner.height - 3; };
    for (int y = int(inner.y); y < int(inner.y + inner.height); ++y) {
        for (int x = int(inner.x); x < int(inner.x + inner.width); ++x) {
            if (!onFill(x, y)) continue;
            // Counted from the fill's corner, so the pattern moves with the arena and does not
            // slide under it when the layout changes.
            const int lx = x - int(inner.x), ly = y - int(inner.y);
            bool mark = false;
            switch (theme.pattern) {
                // Rows 0 to 27 are darker, 28 to 55 plain, and so on.
                case Pattern::Stripes: mark = (ly / 28) % 2 == 0; break;
                // One thin line in each 18 rows, bent up and down by at most 3 pixels in a wave
                // about 52 pixels long.
                case Pattern::Ripples: mark = (ly + int(3 * std::sin(float(lx) * 0.12f))) % 18 == 0; break;
                // Upright joints stand at 0, 32, 64 in each course of 24 rows; odd courses add
                // more at 16, 48, 80.
                case Pattern::Tiles: mark = lx % 32 == 0 || ly % 24 == 0 || (ly / 24 % 2 == 1 && (lx + 16) % 32 == 0); break;
                // Multiplying the row by 1031 gives neighbouring pixels different hash inputs, and
                // the limit lets through about one pixel in 250.
                case Pattern::Sparkles: mark = Scatter(lx * 7 + ly * 1031, 22) < 0.004f; break;
                case Pattern::Cracks: mark = false; break;
                case Pattern::Puddles: mark = false; break;
                case Pattern::Dots: mark = (lx % 20 == 10 && ly % 20 == 10); break;
                // Boards are 14 rows high with joints 80 apart. Odd boards are shifted by 40, so
                // theirs fall at 40 and 120 while even ones have them at 0 and 80.
                case Pattern::Planks: mark = ly % 14 == 0 || (lx + (ly / 14 % 2) * 40) % 80 == 0; break;
            }
            if (mark) canvas.SetPixel(x, y, theme.pattern == Pattern::Sparkles ? Hex(0xffffff) : pattern);
        }
    }
    if (theme.pattern == Pattern::Cracks) {
        for (int crack = 0; crack < 9; ++crack) {
            // A crack runs 14 to the right and 12 down from its start. Starting at least 20 from
            // the sides and 16 from the top and bottom keeps it inside the fill.
            const float x = inner.x + 20 + Scatter(crack, 23) * (inner.width - 40), y = inner.y + 16 + Scatter(crack, 24) * (inner.height - 32);
            brush.Line({x, y}, {x + 10, y + 4}, Hex(theme.accent, 170));
            brush.Line({x + 10, y + 4}, {x + 14, y + 12}, Hex(theme.accent, 140));
        }
    }
    if (theme.pattern == Pattern::Puddles) {
        for (int puddle = 0; puddle < 5; ++puddle) {
            // The margins of 30 and 20 are larger than the puddle's radii of 14 and 5, so none
            // reaches the rim.
            const float x = inner.x + 30 + Scatter(puddle, 25) * (inner.width - 60), y = inner.y + 20 + Scatter(puddle, 26) * (inner.height - 40);
            brush.Ellipse(x, y, 14, 5, Hex(0x3a5a5a, 200));
            brush.Rect(int(x) - 6, int(y) - 2, 5, 1, Hex(0x9ad0c8, 180));
        }
    }
}

// The layout gives just the centre; the radius of 22 is fixed here, so a layout must leave that
// much room around it.
void DrawPortal(PixelBrush& brush, Vector2 portal) {
    brush.Disc(portal.x, portal.y, 22, Hex(0x2b1f52, 235));
    brush.Ring(portal.x, portal.y, 22, 22, 4, Hex(0x8fd8ff));
    brush.Ring(portal.x, portal.y, 14, 14, 2, Hex(0xc6a3ff, 200));
}

}  // namespace

// The colour of the sky's first band. The theme is clamped as in Draw, so a number out of range
// still matches the picture drawn for it.
engine::Color32 BackgroundArt::TopEdge(int theme) {
    return Hex(THEMES[size_t(std::clamp(theme, 0, THEME_COUNT - 1))].skyTop);
}

engine::Color32 BackgroundArt::BottomEdge(int theme) {
    const engine::Color32 ground = Hex(THEMES[size_t(std::clamp(theme, 0, THEME_COUNT - 1))].groundBottom);
    // Repeats in one colour what the strip does to the ground: 70 of 255 towards black, so a green
    // of 154 becomes about 112. Both read the same constant, and a different shade in one place
    // would show as a seam at the bottom edge.
    return Palette::Mix(ground, Color32(0, 0, 0), UNDER_FIELD_SHADE / 255.0f);
}

engine::PixelCanvas BackgroundArt::Draw(int theme, const BackgroundLayout& layout) {
    engine::PixelCanvas canvas(WIDTH, HEIGHT);
    PixelBrush brush(canvas);
    const Theme& look = THEMES[size_t(std::clamp(theme, 0, THEME_COUNT - 1))];
    DrawSky(brush, look, layout.horizon);
    DrawFarLand(brush, look, layout.horizon);
    // Starts at the horizon after the distant land, to cut off what hangs below it, and runs to
    // the bottom of the picture and not just to barTop, so the strip has ground beneath it.
    BandedGradient(brush, int(layout.horizon), HEIGHT, Hex(look.groundTop), Hex(look.groundBottom), 6);
    DrawGroundDetails(brush, look, layout);
    DrawMound(brush, look, layout.mound);
    DrawArena(brush, look, layout.arena);
    DrawPortal(brush, layout.portal);
    // Last, so that it darkens whatever lies below barTop, with its height taken from the same
    // rounded start so that it ends exactly at the bottom row.
    brush.Rect(0, int(layout.barTop), WIDTH, HEIGHT - int(layout.barTop), Color32(0, 0, 0, UNDER_FIELD_SHADE));
    return canvas;
}

}  // namespace game
