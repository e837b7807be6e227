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

    // The pieces fly over the whole panel, and every frame they move is one that the window redraws
    // beneath each of them; thirty moves a second look as lively and cost half the frames.
    static constexpr float STEPS_PER_SECOND = 30;
};

}  // namespace game
