#pragma once
// The monsters' pictures, one per stage: a family's body in the stage's
// colours, outlined pixel art meant to be shown large with nearest sampling.
// A boss (every tenth stage) is drawn bigger, crowned, with burning eyes
// before a dark spiked aura. The pivot sits low in the body, where heroes strike.
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/PixelCanvas.h"

namespace game {

struct MonsterLook;

class MonsterArt {
public:
    static constexpr int SIZE = 80;
    static constexpr int BOSS_SIZE = 96;
    // About three screen pixels to a picture pixel at the reference size.
    static constexpr float PIXELS_PER_UNIT = 32;
    static constexpr float PIVOT_HEIGHT = 0.25f;

    static engine::PixelCanvas Draw(int stage, std::string_view spriteName = {});
    static engine::PixelCanvas Draw(const MonsterLook& look);
    static engine::Vector2 Pivot() { return {0.5f, PIVOT_HEIGHT}; }
};

}  // namespace game
