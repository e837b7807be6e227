#include "game/stages/MonsterSprites.h"

#include <algorithm>
#include <array>

#include "game/economy/MonsterProfile.h"
#include "game/field/SpriteFactory.h"

namespace game {

namespace {

using engine::Color32;
using engine::Paint;

constexpr std::array<uint32_t, 8> HIDES{0x6fbf4a, 0x4aa3bf, 0xb35cc9, 0xd9603b, 0x8a8f3c, 0x3b5bd9, 0xc9a23b, 0x9e3b5b};
constexpr Color32 INK = Color32::Hex(0x1a1420);
constexpr Color32 BONE = Color32::Hex(0xf4ecd8);

Color32 Shade(Color32 colour, float factor) {
    auto channel = [factor](uint8_t value) { return static_cast<uint8_t>(std::clamp(value * factor, 0.0f, 255.0f)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

void Eye(engine::PixelCanvas& canvas, engine::Vector2 centre, float radius, bool angry) {
    canvas.FillCircle(centre, radius, Color32::Hex(0xfff6c8));
    canvas.FillCircle({centre.x + radius * 0.2f, centre.y + radius * 0.15f}, radius * 0.5f, INK);
    canvas.FillCircle({centre.x + radius * 0.35f, centre.y - radius * 0.1f}, radius * 0.15f, Color32(255, 255, 255));
    if (angry) canvas.DrawLine({centre.x - radius, centre.y - radius - 2}, {centre.x + radius, centre.y - radius * 0.4f}, 3, INK);
}

}  // namespace

engine::PixelCanvas MonsterSprites::Draw(int stage) {
    engine::PixelCanvas canvas(WIDTH, HEIGHT);
    const Color32 hide = Color32::Hex(HIDES[static_cast<size_t>(stage) % HIDES.size()]);
    const int lap = stage / static_cast<int>(HIDES.size());
    const bool cyclops = stage % 5 == 4;

    canvas.FillEllipse({20, 108, 90, 10}, Color32(0, 0, 0, 80));
    // Horns: two, or four from the second lap on.
    const Color32 horn = lap >= 1 ? Color32::Hex(0xe8c04a) : BONE;
    canvas.FillTriangle({30, 34}, {18, 4}, {44, 26}, Paint(horn));
    canvas.FillTriangle({100, 34}, {112, 4}, {86, 26}, Paint(horn));
    if (lap >= 1) {
        canvas.FillTriangle({46, 24}, {50, 6}, {58, 22}, Paint(horn));
        canvas.FillTriangle({84, 24}, {80, 6}, {72, 22}, Paint(horn));
    }
    // Feet and arms.
    canvas.FillEllipse({30, 96, 26, 14}, Shade(hide, 0.6f));
    canvas.FillEllipse({74, 96, 26, 14}, Shade(hide, 0.6f));
    canvas.FillEllipse({6, 58, 24, 30}, Shade(hide, 0.75f));
    canvas.FillEllipse({100, 58, 24, 30}, Shade(hide, 0.75f));
    for (float claw : {8.0f, 14.0f, 20.0f}) {
        canvas.FillTriangle({claw, 84}, {claw + 3, 94}, {claw + 6, 84}, Paint(BONE));
        canvas.FillTriangle({claw + 96, 84}, {claw + 99, 94}, {claw + 102, 84}, Paint(BONE));
    }
    // Body and belly.
    canvas.FillEllipse({16, 20, 98, 86}, Paint::Vertical(Shade(hide, 1.2f), Shade(hide, 0.7f)));
    canvas.FillEllipse({38, 58, 54, 42}, Paint::Vertical(Shade(hide, 1.45f), Shade(hide, 1.1f)));
    for (float spot : {28.0f, 96.0f}) canvas.FillCircle({spot, 48}, 4, Shade(hide, 0.8f));

    if (cyclops) {
        Eye(canvas, {65, 46}, 13, true);
    } else {
        Eye(canvas, {48, 46}, 9, true);
        Eye(canvas, {82, 46}, 9, true);
    }
    // Mouth with fangs.
    canvas.FillRoundedRect({44, 66, 42, 16}, 7, Color32::Hex(0x4a1626));
    for (float tooth = 48; tooth < 82; tooth += 8) canvas.FillTriangle({tooth, 66}, {tooth + 3, 74}, {tooth + 6, 66}, Paint(BONE));
    canvas.FillTriangle({50, 82}, {53, 75}, {56, 82}, Paint(BONE));
    canvas.FillTriangle({74, 82}, {77, 75}, {80, 82}, Paint(BONE));

    canvas.Outline(Color32::Hex(0x120d18, 230), 1);
    return canvas;
}

engine::Sprite MonsterSprites::Get(const MonsterProfile& monster) {
    return SpriteFactory::Get("monster/" + std::to_string(monster.Number), [&] { return Draw(monster.Number); },
                              {0.5f, PIVOT_HEIGHT}, PIXELS_PER_UNIT);
}

}  // namespace game
