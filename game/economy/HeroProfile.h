#pragma once
// One hero type of the hero catalog: authored stats plus the per-type state that the game changes and saves.
#include <cstdint>
#include <string>

namespace game {

struct HeroProfile {
    int32_t Number = 0;       // the entry's index in the catalog; combining n and n gives n + 1
    std::string Sprite;       // name of the hero's picture
    std::string Name;         // language key of the name
    std::string Description;  // language key of the description
    int64_t Health = 0;       // shown only
    int64_t AttackPower = 0;  // damage of one strike at level 0
    float AttackTime = 0;     // seconds between strikes at level 0
    float AttackSpeed = 0;    // seconds of a strike's movement, there and back

    // Run-time state, shared by every hero of this type and carried by the save record.
    bool Found = false;
    int32_t Level = 0;
    bool AttackingLock = false;
    bool CombineLock = false;
};

}  // namespace game
