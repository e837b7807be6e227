#pragma once
// What the save record keeps of one hero on the field. Position is where the hero stands, not where a
// drag or a dash has it at the moment of saving.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace game {

struct UnitPersistentData {
    int32_t Number = 0;
    int64_t Health = 0;
    engine::Vector3 Position{};
    float RemainAttackTime = 0;
};

}  // namespace game
