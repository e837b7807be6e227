#include "game/economy/PricePolicy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// 2^63 as a float: the first value that no longer fits a signed 64-bit integer.
constexpr float INT64_LIMIT_AS_FLOAT = 9223372036854775808.0f;

struct Rounding {
    int64_t threshold;
    int64_t multiple;
};

// Prices keep only a few leading digits; the first row whose threshold the price reaches applies.
constexpr Rounding ROUNDINGS[] = {
    {1'000'000'000, 1'000'000},
    {100'000'000, 100'000},
    {10'000'000, 10'000},
    {10'000, 1'000},
    {1'000, 100},
    {10, 10},
};

}  // namespace

std::optional<PricePolicy::TableUse> PricePolicy::TableFor(const ItemProfile& itemProfile) const {
    const bool gold = itemProfile.PriceType == ImprovementItemPriceType::GoldPrice;
    const bool gem = itemProfile.PriceType == ImprovementItemPriceType::GemPrice;
    if (!gold && !gem) return std::nullopt;
    switch (itemProfile.ItemType) {
        case ImprovementItemType::BattleImprovement:
            return gold ? TableUse{"BattleGold", &BattleGold} : TableUse{"BattleGem", &BattleGem};
        case ImprovementItemType::ItemImprovement:
        case ImprovementItemType::GoldImprovement:
            return gold ? TableUse{"ItemGold", &ItemGold} : TableUse{"ItemGem", &ItemGem};
        case ImprovementItemType::UnitImprovement:
        case ImprovementItemType::SkillImprovement:
            break;
    }
    return std::nullopt;
}

int64_t PricePolicy::GetPrice(const ItemProfile& itemProfile, int32_t currentLevel) const {
    if (itemProfile.PriceType == ImprovementItemPriceType::FixedPrice) return itemProfile.FixedPrice;
    const auto use = TableFor(itemProfile);
    return use ? Entry(*use->table, currentLevel) : 0;
}

int64_t PricePolicy::Entry(const std::vector<int64_t>& table, int32_t currentLevel) {
    if (currentLevel < 0) return 0;
    const auto index = static_cast<std::size_t>(std::min(currentLevel, MAX_PRICE_LEVEL));
    return index < table.size() ? table[index] : 0;
}

int64_t PricePolicy::CalculateUnitPrice(int32_t unitNumber, int32_t currentLevel) {
    // The fourth power rounded once to float, as a float power function gives it.
    const float fourth = static_cast<float>(std::pow(static_cast<double>(unitNumber) + 1.0, 4.0));
    float a = fourth + 50.0f;
    // Once out of range the price is saturated anyway, so a huge level costs no more loops.
    for (int32_t level = 0; level < currentLevel && a < INT64_LIMIT_AS_FLOAT; ++level) a *= 1.25f;
    if (!(a < INT64_LIMIT_AS_FLOAT)) return std::numeric_limits<int64_t>::max();

    const auto price = static_cast<int64_t>(a);
    for (const Rounding& rounding : ROUNDINGS) {
        if (price >= rounding.threshold) return price - price % rounding.multiple;
    }
    return price;
}

}  // namespace game
