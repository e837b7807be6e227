#include "game/field/HeroSprites.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/economy/HeroProfile.h"
#include "game/field/PixelDigits.h"
#include "game/field/SpriteFactory.h"

namespace game {

namespace {

using engine::Color32;
using engine::Paint;

// Tunic colours, one per number, repeating with more gear on each lap.
constexpr std::array<uint32_t, 12> TUNICS{0x9c8b74, 0x5fae4e, 0x2f9e8f, 0x3f7fd6, 0x5a55c9, 0x8d4fc4,
                                          0xc44fa4, 0xd04848, 0xe07b2f, 0xe2b93b, 0xd8dde6, 0x3b3f4a};
constexpr Color32 SKIN = Color32::Hex(0xf2c29b);
constexpr Color32 INK = Color32::Hex(0x1d1a24);
constexpr Color32 STEEL = Color32::Hex(0xd7dde8);
constexpr Color32 GOLD = Color32::Hex(0xf5cf4a);

Color32 Shade(Color32 colour, float factor) {
    auto channel = [factor](uint8_t value) { return static_cast<uint8_t>(std::clamp(value * factor, 0.0f, 255.0f)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

}  // namespace

float HeroSprites::PixelsPerUnit(int number) {
    return engine::Sprite::DEFAULT_PIXELS_PER_UNIT / (1.0f + 0.02f * static_cast<float>(std::min(number, 25)));
}

engine::PixelCanvas HeroSprites::Draw(int number) {
    engine::PixelCanvas canvas(WIDTH, HEIGHT);
    const Color32 tunic = Color32::Hex(TUNICS[static_cast<size_t>(number) % TUNICS.size()]);
    const int lap = number / static_cast<int>(TUNICS.size());
    const Color32 trim = lap >= 1 ? GOLD : Shade(tunic, 0.6f);

    canvas.FillEllipse({14, 94, 52, 9}, Color32(0, 0, 0, 70));
    canvas.FillRoundedRect({27, 76, 10, 20}, 3, Shade(tunic, 0.45f));
    canvas.FillRoundedRect({43, 76, 10, 20}, 3, Shade(tunic, 0.45f));
    if (lap >= 2) canvas.FillTriangle({22, 50}, {58, 50}, {40, 92}, Paint(Shade(tunic, 0.35f)));  // cape
    canvas.FillRoundedRect({20, 46, 40, 36}, 9, Paint::Vertical(Shade(tunic, 1.15f), Shade(tunic, 0.8f)));
    canvas.FillRect({20, 70, 40, 5}, trim);
    canvas.FillCircle({17, 60}, 6, SKIN);
    canvas.FillCircle({63, 60}, 6, SKIN);

    // Sword, longer and golden on later laps.
    const float reach = 30.0f + 4.0f * static_cast<float>(std::min(lap, 2));
    canvas.DrawLine({66, 62}, {70, 62 - reach}, 4, lap >= 1 ? GOLD : STEEL);
    canvas.DrawLine({59, 60}, {73, 60}, 3, Shade(trim, 0.9f));

    canvas.FillCircle({40, 30}, 16, SKIN);
    canvas.FillRoundedRect({23, 12, 34, 14}, 7, Paint::Vertical(Shade(tunic, 1.2f), Shade(tunic, 0.7f)));
    if (lap >= 1) {  // crown
        canvas.FillTriangle({26, 14}, {31, 2}, {36, 14}, Paint(GOLD));
        canvas.FillTriangle({35, 14}, {40, 0}, {45, 14}, Paint(GOLD));
        canvas.FillTriangle({44, 14}, {49, 2}, {54, 14}, Paint(GOLD));
    }
    canvas.FillCircle({34, 32}, 2.5f, INK);
    canvas.FillCircle({46, 32}, 2.5f, INK);
    canvas.DrawLine({36, 39}, {44, 39}, 1.5f, Shade(SKIN, 0.6f));

    const std::string digits = std::to_string(number + 1);
    const int scale = digits.size() > 2 ? 1 : 2;
    const float badge = std::max(10.0f, PixelDigits::Width(digits, scale) / 2.0f + 4);
    canvas.FillCircle({40, 58}, badge, Color32::Hex(0xfff8e6));
    canvas.StrokeCircle({40, 58}, badge, 2, trim);
    PixelDigits::Draw(canvas, digits, 40, 58, scale, INK);

    canvas.Outline(Color32::Hex(0x15121c, 220), 1);
    return canvas;
}

engine::Sprite HeroSprites::Get(const HeroProfile& hero) {
    const int number = hero.Number;
    return SpriteFactory::Get("hero/" + std::to_string(number), [number] { return Draw(number); }, {0.5f, 0.06f},
                              PixelsPerUnit(number));
}

}  // namespace game
