#pragma once
// Where a monster picture's head ends: the top centre and the head's width,
// in the 80×80 design space, so a boss's crown sits on any family's head.
#include "engine/math/Vector2.h"

namespace game {

struct MonsterCrest {
    engine::Vector2 top;
    float width = 20;
};

}  // namespace game
