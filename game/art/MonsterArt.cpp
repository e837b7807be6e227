/*
 * Turns a monster's look into a finished picture. The family's painter draws the body and reports
 * where its head ends, a boss gets a crown there, and then the body is outlined. A boss's aura
 * goes on a second canvas and the body is laid over it, so the aura is never outlined.
 */
#include "game/art/MonsterArt.h"

#include <cmath>
#include <numbers>

#include "game/art/MonsterFeatures.h"
#include "game/art/MonsterFigures.h"
#include "game/art/MonsterLook.h"
#include "game/art/MonsterShapes.h"
#include "game/art/Sketch.h"

namespace game {

using engine::Color32;
using engine::PixelCanvas;

namespace {

constexpr Color32 INK = Color32::Hex(0x170f1f);
// Shapes are placed in 80 units whatever the canvas size, so a boss on 96 pixels is the same
// drawing at 1.2 times the scale.
constexpr float DESIGN = 80;

// A family without a case here paints nothing and gets the default crest, 20 wide.
MonsterCrest DrawFamily(Sketch& sketch, const MonsterLook& look) {
    switch (look.family) {
        case MonsterFamily::Slime: return MonsterShapes::Slime(sketch, look);
        case MonsterFamily::Bat: return MonsterShapes::Bat(sketch, look);
        case MonsterFamily::Mushroom: return MonsterShapes::Mushroom(sketch, look);
        case MonsterFamily::Spider: return MonsterShapes::Spider(sketch, look);
        case MonsterFamily::Ghost: return MonsterShapes::Ghost(sketch, look);
        case MonsterFamily::Elemental: return MonsterShapes::Elemental(sketch, look);
        case MonsterFamily::Octopus: return MonsterShapes::Octopus(sketch, look);
        case MonsterFamily::Beast: return MonsterFigures::Beast(sketch, look);
        case MonsterFamily::Goblin: return MonsterFigures::Goblin(sketch, look);
        case MonsterFamily::Skeleton: return MonsterFigures::Skeleton(sketch, look);
        case MonsterFamily::Golem: return MonsterFigures::Golem(sketch, look);
        case MonsterFamily::Serpent: return MonsterFigures::Serpent(sketch, look);
        case MonsterFamily::Dragon: return MonsterFigures::Dragon(sketch, look);
        case MonsterFamily::Demon: return MonsterFigures::Demon(sketch, look);
        case MonsterFamily::Knight: return MonsterFigures::Knight(sketch, look);
    }
    return {};
}

// A boss stands before a dark, spiked aura lit by the colour of its eyes.
void DrawBossAura(Sketch& sketch, const MonsterLook& look) {
    std::vector<engine::Vector2> spikes;
    constexpr int POINTS = 18;
    for (int point = 0; point < POINTS * 2; ++point) {
        const float angle = float(point) * std::numbers::pi_v<float> / POINTS;
        // Odd points are the valleys. Even ones alternate between 37 and 40, as point % 4 is 0 or
        // 2; an even POINTS keeps that alternation unbroken where the ring closes.
        const float radius = point % 2 ? 26.0f : 37.0f + float(point % 4) * 1.5f;
        spikes.push_back({40 + radius * std::cos(angle), 42 + radius * std::sin(angle)});
    }
    sketch.Polygon(spikes, Palette::Mix(look.body.dark, Color32::Hex(0x1a0820), 0.5f).WithAlpha(150));
    sketch.Glow(40, 42, 34, 34, look.eye.WithAlpha(140), 4);
}

}  // namespace

PixelCanvas MonsterArt::Draw(int stage, std::string_view spriteName) { return Draw(MonsterLook::Of(stage, spriteName)); }

PixelCanvas MonsterArt::Draw(const MonsterLook& look) {
    const int size = look.boss ? BOSS_SIZE : SIZE;
    PixelCanvas body(size, size);
    Sketch sketch(body, DESIGN);
    const MonsterCrest crest = DrawFamily(sketch, look);
    // The base sinks 3 units into the head so that no gap shows. A crest 26 wide gives a crown of
    // 15.6, while one of 20 would give 12 and is raised to 14.
    if (look.boss) MonsterFeatures::Crown(sketch, look, {crest.top.x, crest.top.y + 3}, std::max(14.0f, crest.width * 0.6f));
    sketch.Brush().InkOutline(INK);
    if (!look.boss) return body;

    PixelCanvas picture(size, size);
    Sketch back(picture, DESIGN);
    DrawBossAura(back, look);
    picture.Blit(body, 0, 0);
    return picture;
}

}  // namespace game
