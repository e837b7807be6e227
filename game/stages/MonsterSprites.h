#pragma once
// Code-drawn stand-in pictures of the monsters until the real art exists: a
// horned beast whose colour, horns and eyes change from stage to stage, with
// a cyclops every fifth stage. The pivot sits low in its body, where the
// heroes strike. Made once per stage.
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"

namespace game {

struct MonsterProfile;

class MonsterSprites {
public:
    static constexpr int WIDTH = 130;
    static constexpr int HEIGHT = 120;
    // Drawn as chunky pixels: two screen pixels per texture pixel.
    static constexpr float PIXELS_PER_UNIT = 50;
    static constexpr float PIVOT_HEIGHT = 0.25f;

    static engine::Sprite Get(const MonsterProfile& monster);
    static engine::PixelCanvas Draw(int stage);
};

}  // namespace game
