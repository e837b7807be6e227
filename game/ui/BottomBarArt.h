#pragma once
// Code-drawn icons of the bottom bar's field actions, white on transparent
// for coloured buttons: a grid of heroes (reorder) and two arrows meeting in
// a star (batch combine). Without a scene renderer the sprites are empty.
#include "engine/render/Sprite.h"

namespace game {

class BottomBarArt {
public:
    static engine::Sprite Grid();
    static engine::Sprite Merge();
};

}  // namespace game
