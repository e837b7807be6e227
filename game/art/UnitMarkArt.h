#pragma once
// The marks drawn with a hero on the field: its number plate (large enough to
// read on a phone), the shadow under a held hero, the glow of a hero it can
// merge with, the badges of a combine-locked and an attack-locked hero, and
// the hand that shows a new player the first drag.
// Drawn at one canvas pixel per reference screen pixel.
#include <string>

#include "engine/render/PixelCanvas.h"

namespace game {

class UnitMarkArt {
public:
    static constexpr int PLATE_HEIGHT = 30;
    static constexpr int DIGIT_SCALE = 4;
    static constexpr int SHADOW_WIDTH = 96, SHADOW_HEIGHT = 28;
    static constexpr int GLOW_WIDTH = 140, GLOW_HEIGHT = 170;
    static constexpr int BADGE_SIZE = 36;

    // The number as players count it (from 1), white on a dark plate.
    static engine::PixelCanvas Plate(const std::string& digits);
    static engine::PixelCanvas Shadow();
    static engine::PixelCanvas Glow();
    static engine::PixelCanvas CombineLockBadge();
    static engine::PixelCanvas AttackLockBadge();
    // A gloved hand pointing up-left with its index finger; the fingertip at the top left.
    static engine::PixelCanvas PointingHand();
    static constexpr int HAND_WIDTH = 56, HAND_HEIGHT = 64;
};

}  // namespace game
