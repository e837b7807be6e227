#pragma once
// The celebration effects of a newly found hero: a burst of confetti and a
// ring of golden sparks, authored small (the panel shows its copies four
// times as large) and never removing themselves (the panel does that).
#include <vector>

#include "engine/core/Prefab.h"

namespace game {

class CollectionEffects {
public:
    static std::vector<engine::Prefab> Celebration();
};

}  // namespace game
