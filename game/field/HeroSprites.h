#pragma once
// The heroes' pictures, drawn by the art library (game/art/HeroArt): a chibi
// adventurer in its tier's colours with its class's gear, growing a little
// with the number, which it shows (from 1) on a plate at its lower right.
// Feet at the pivot. Pictures are made once per number and shared.
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "game/art/HeroArt.h"

namespace game {

struct HeroProfile;

class HeroSprites {
public:
    static constexpr int WIDTH = HeroArt::WIDTH;
    static constexpr int HEIGHT = HeroArt::HEIGHT;

    static engine::Sprite Get(const HeroProfile& hero);
    // The picture of a hero number.
    static engine::PixelCanvas Draw(int number);
    // World units per texture pixel grow slowly with the number, so stronger heroes stand taller.
    static float PixelsPerUnit(int number);
};

}  // namespace game
