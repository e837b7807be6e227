#pragma once
// Loads the item price tables from prices.json:
//
//   {"BattleGold": [500, 550, ...], "BattleGem": [...], "ItemGold": [...], "ItemGem": [...],
//    "SkillGold": [], "SkillGem": []}
//
// All six tables are required. Entry L is the price of an item's purchase at level L, in gold or gems;
// levels from 200 on cost entry 200, so a table holds exactly 201 entries, or none when no item reads
// it (SkillGold and SkillGem are read by no item). tools/make_price_tables.py writes this file.
#include <filesystem>

#include "game/economy/PricePolicy.h"

namespace game {

class PricePolicyLoader {
public:
    static constexpr const char* FILE_NAME = "prices.json";

    // Throws ContentError listing every problem of the file.
    static PricePolicy Load(const std::filesystem::path& folder);
};

}  // namespace game
