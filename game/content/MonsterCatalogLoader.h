#pragma once
// Loads the monster catalog from monsters.json, one monster per stage, stage 1 first; the last monster
// is never killed:
//
//   {"monsters": [
//     {"Number": 0, "Name": "MONSTER_SLIME", "Sprite": "monsters/slime", "Health": 100, "AttackPower": 5},
//     ...]}
//
// Every field is required. Number must equal the entry's position (the stage index, 0-based); Name is a
// language key; Health is the full health at that stage; AttackPower is shown only. Found is not authored.
#include <filesystem>
#include <vector>

#include "game/economy/MonsterProfile.h"

namespace game {

class MonsterCatalogLoader {
public:
    static constexpr const char* FILE_NAME = "monsters.json";

    // Throws ContentError listing every problem of the file.
    static std::vector<MonsterProfile> Load(const std::filesystem::path& folder);
};

}  // namespace game
