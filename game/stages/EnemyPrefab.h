#pragma once
// The template of the monster: its picture (drawn behind the heroes), its
// breathing and the Enemy itself.
#include "engine/core/Prefab.h"

namespace game {

class EnemyPrefab {
public:
    static constexpr int SORTING_ORDER = -10;

    static engine::Prefab Make();
};

}  // namespace game
