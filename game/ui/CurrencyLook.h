#pragma once
// How the two currencies look on the HUD: their coin and gem pictures (drawn
// once per run through the scene renderer, in their own colours) and the
// colours that stand in for them where nothing is drawn.
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace game {

class CurrencyLook {
public:
    static constexpr engine::Color GOLD = engine::Color::Hex(0xFFC83D);
    static constexpr engine::Color GEM = engine::Color::Hex(0x46D3F5);

    // Empty without a scene renderer (tests that draw nothing).
    static engine::Sprite Coin();
    static engine::Sprite Gem();
};

}  // namespace game
