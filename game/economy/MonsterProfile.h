#pragma once
// One monster of the monster catalog, that is one stage: authored stats plus the saved found flag.
#include <cstdint>
#include <string>

namespace game {

struct MonsterProfile {
    int32_t Number = 0;       // the stage index, 0-based; equals the entry's index in the catalog
    std::string Name;         // language key of the name
    int64_t AttackPower = 0;  // authored, read by no rule
    int64_t Health = 0;       // full health at this stage
    std::string Sprite;       // name of the monster's picture

    bool Found = false;  // run-time: the stage has been reached; saved
};

}  // namespace game
