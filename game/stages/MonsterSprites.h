#pragma once
// The monsters' pictures, drawn by the art library (game/art/MonsterArt): a
// family's body in the stage's colours, every tenth stage a bigger, crowned
// boss. The pivot sits low in its body, where the heroes strike. Made once per stage.
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "game/art/MonsterArt.h"

namespace game {

struct MonsterProfile;

class MonsterSprites {
public:
    // A boss's picture is BOSS_SIZE square.
    static constexpr int WIDTH = MonsterArt::SIZE;
    static constexpr int HEIGHT = MonsterArt::SIZE;
    static constexpr float PIXELS_PER_UNIT = MonsterArt::PIXELS_PER_UNIT;
    static constexpr float PIVOT_HEIGHT = MonsterArt::PIVOT_HEIGHT;

    static engine::Sprite Get(const MonsterProfile& monster);
    static engine::PixelCanvas Draw(int stage);
};

}  // namespace game
