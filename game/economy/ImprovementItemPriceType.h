#pragma once
// How an improvement item is paid: gold or gems from a price table, a watched ad, or a fixed gem price.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class ImprovementItemPriceType : int32_t {
    GoldPrice = 0,   // gold, from the gold table of the item's type
    GemPrice = 1,    // gems, from the gem table of the item's type
    AdPrice = 2,     // one watched rewarded ad; the price value is 0
    FixedPrice = 3,  // gems, the item's own FixedPrice
};

// The enumerator's name, as content files spell it.
std::string_view ToString(ImprovementItemPriceType type);
// The enumerator with exactly this name; none for anything else.
std::optional<ImprovementItemPriceType> ParseImprovementItemPriceType(std::string_view name);

}  // namespace game
