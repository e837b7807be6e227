#pragma once
// Code-drawn icons of the game's own screens that the interface theme does
// not draw: the options gear and the loading spinner. Drawn once per run by
// the scene renderer; without one (tests that draw nothing) a sprite has no
// texture and its image shows as a plain rectangle.
#include "engine/render/Sprite.h"

namespace game {

class UiArt {
public:
    static engine::Sprite Gear();
    // Eight dots brightening towards the head, one per 45-degree step of the loading indicator.
    static engine::Sprite SpinnerRing();
};

}  // namespace game
