#pragma once
// Code-drawn pictures of the interface: the rounded shape that panels and
// buttons are tinted from, and the coin, gem, gear and spinner icons. Drawn
// once per run by the scene renderer; without one (tests that draw nothing)
// a sprite has no texture and its image shows as a plain rectangle.
#include "engine/render/Sprite.h"

namespace game {

class UiArt {
public:
    // White, with corners of ROUNDED_BORDER texels: draw it nine-sliced and tinted.
    static constexpr float ROUNDED_BORDER = 18;
    static engine::Sprite Rounded();
    static engine::Sprite Coin();
    static engine::Sprite Gem();
    static engine::Sprite Gear();
    // A ring with a bright head, turned in steps by the loading indicator.
    static engine::Sprite SpinnerRing();
    // A white disc: the knob of a switch.
    static engine::Sprite Knob();
};

}  // namespace game
