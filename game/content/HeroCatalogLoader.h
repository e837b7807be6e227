#pragma once
// Loads the hero catalog from heroes.json, weakest hero first (combining moves up the list):
//
//   {"heroes": [
//     {"Number": 0, "Name": "HERO_RECRUIT", "Description": "HERO_RECRUIT_DESC", "Sprite": "heroes/recruit",
//      "Health": 100, "AttackPower": 10, "AttackTime": 1.2, "AttackSpeed": 0.4},
//     ...]}
//
// Every field is required. Number must equal the entry's position; Name and Description are language
// keys; AttackPower is the damage of one strike at level 0, AttackTime the seconds between strikes and
// AttackSpeed the seconds of one strike's movement. The run-time fields (Found, Level, the locks) are not
// authored: they start cleared.
#include <filesystem>
#include <vector>

#include "game/economy/HeroProfile.h"

namespace game {

class HeroCatalogLoader {
public:
    static constexpr const char* FILE_NAME = "heroes.json";

    // Throws ContentError listing every problem of the file.
    static std::vector<HeroProfile> Load(const std::filesystem::path& folder);
};

}  // namespace game
