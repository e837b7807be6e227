#pragma once
// What the save record keeps of one catalog hero: the state every hero of that number shares.
#include <cstdint>

namespace game {

struct HeroProfilePersistentData {
    int32_t Level = 0;
    bool Found = false;
    bool AttackingLock = false;
    bool CombineLock = false;
};

}  // namespace game
