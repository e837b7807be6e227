#pragma once
// The template of a hero unit: its picture, its hit area (from the feet to
// about its head, so a hero dropped with its chest over another's body finds
// it), the marks its look draws (plate, lock badges, shadow, glow, flash) and
// the Unit itself.
#include "engine/core/Prefab.h"

namespace game {

class UnitPrefab {
public:
    static constexpr float HIT_WIDTH = 0.9f;
    static constexpr float HIT_HEIGHT = 1.0f;
    // The lock badges stand at the hero's left, one above the other.
    static constexpr float BADGE_X = 0.5f;
    static constexpr float BADGE_Y = 0.95f;
    static constexpr float BADGE_STEP = 0.38f;

    static engine::Prefab Make();
};

}  // namespace game
