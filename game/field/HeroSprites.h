#pragma once
// Code-drawn stand-in pictures of the heroes until the real art exists: a
// small fighter whose colours, gear and size grow with its number, with the
// number (as the player counts, from 1) on a badge on its chest. Feet at the
// pivot. Pictures are made once per number and shared.
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"

namespace game {

struct HeroProfile;

class HeroSprites {
public:
    static constexpr int WIDTH = 80;
    static constexpr int HEIGHT = 104;

    static engine::Sprite Get(const HeroProfile& hero);
    // The picture of a hero number.
    static engine::PixelCanvas Draw(int number);
    // World units per texture pixel grow slowly with the number, so stronger heroes stand taller.
    static float PixelsPerUnit(int number);
};

}  // namespace game
