#pragma once
// The title's code-drawn emblem: a golden shield with two crossed swords, in its own colours. Without a
// scene renderer the sprite is empty.
#include "engine/render/Sprite.h"

namespace game {

class TitleArt {
public:
    static constexpr int EMBLEM_SIZE = 256;
    static engine::Sprite Emblem();
};

}  // namespace game
