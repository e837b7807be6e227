#pragma once
// The game's icon for a phone's home screen: a hero on a sky-coloured tile that fills the square,
// so a launcher may cut it to its own shape (circle, rounded square) and keep the hero whole.
#include "engine/render/PixelCanvas.h"

namespace game {

class AppIconArt {
public:
    // The hero shown: a mid tier with its gear, recognisable at launcher size.
    static constexpr int HERO_NUMBER = 7;

    static engine::PixelCanvas Draw(int size);
};

}  // namespace game
