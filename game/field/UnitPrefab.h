#pragma once
// The template of a hero unit: its picture, its hit area (from the feet to
// about its head, so a hero dropped with its chest over another's body finds
// it) and the Unit itself.
#include "engine/core/Prefab.h"

namespace game {

class UnitPrefab {
public:
    static constexpr float HIT_WIDTH = 0.9f;
    static constexpr float HIT_HEIGHT = 1.0f;

    static engine::Prefab Make();
};

}  // namespace game
