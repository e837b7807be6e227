#pragma once
// The heroes' pictures: a chibi adventurer (big head, small body) in its
// tier's colours with its class's weapon and headgear, and gear that grows
// with the number, up to wings and an aura. A small plate at the lower right
// shows the number as the player counts it (from 1). Pixel art, meant to be
// shown large with nearest sampling; the feet stand at the pivot.
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/PixelCanvas.h"

namespace game {

struct HeroLook;

class HeroArt {
public:
    static constexpr int WIDTH = 48;
    static constexpr int HEIGHT = 56;
    // The bottom edge of the feet, in pixels from the top.
    static constexpr int FEET = 52;
    // The first hero stands about one world unit tall; each number adds a little.
    static constexpr float BASE_PIXELS_PER_UNIT = 34;
    static constexpr float GROWTH_PER_NUMBER = 0.009f;

    static engine::PixelCanvas Draw(int number, std::string_view spriteName = {});
    static engine::PixelCanvas Draw(const HeroLook& look);
    static float PixelsPerUnit(int number);
    static engine::Vector2 Pivot() { return {0.5f, float(HEIGHT - FEET) / float(HEIGHT)}; }
};

}  // namespace game
