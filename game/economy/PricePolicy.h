#pragma once
// Prices of the shops. Improvement items are priced from authored tables by their type, price type and
// level; hero level-ups by a closed formula cut down to a few leading digits. Both are pure.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/economy/ItemProfile.h"

namespace game {

class PricePolicy {
public:
    // Entry L of a table is the price of buying the item at level L. Levels from MAX_PRICE_LEVEL on
    // all cost the last entry, so a complete table holds this many entries.
    static constexpr std::size_t COMPLETE_TABLE_LENGTH = 201;

    std::vector<int64_t> BattleGold;  // BattleImprovement items paid in gold
    std::vector<int64_t> BattleGem;   // BattleImprovement items paid in gems
    std::vector<int64_t> ItemGold;    // ItemImprovement and GoldImprovement items paid in gold
    std::vector<int64_t> ItemGem;     // ItemImprovement and GoldImprovement items paid in gems
    std::vector<int64_t> SkillGold;   // authored, read by no price
    std::vector<int64_t> SkillGem;    // authored, read by no price

    // The price of the item's next purchase at currentLevel, in the currency of its price type:
    // FixedPrice items cost their own price; table items their table's entry; everything else 0.
    // A table too short for the level, or a negative level, gives 0.
    int64_t GetPrice(const ItemProfile& itemProfile, int32_t currentLevel) const;

    // A named table that prices an item.
    struct TableUse {
        std::string_view name;
        const std::vector<int64_t>* table;
    };
    // The table that GetPrice reads for this item; none for fixed, ad and unpriced items.
    std::optional<TableUse> TableFor(const ItemProfile& itemProfile) const;

    // Gold price of a hero's next level (ShopManager::CalculateUnitPrice): ((n + 1)^4 + 50) × 1.25^level
    // in 32-bit floats, truncated and cut down to its leading digits. Values beyond the signed 64-bit
    // range give INT64_MAX.
    static int64_t CalculateUnitPrice(int32_t unitNumber, int32_t currentLevel);

private:
    static constexpr int32_t MAX_PRICE_LEVEL = 200;

    static int64_t Entry(const std::vector<int64_t>& table, int32_t currentLevel);
};

}  // namespace game
