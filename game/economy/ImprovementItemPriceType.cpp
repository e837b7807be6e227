/*
 * Converts price types to their names and back by searching one shared table, so both directions
 * agree.
 */
#include "game/economy/ImprovementItemPriceType.h"

#include <array>
#include <utility>

namespace game {
namespace {

// A new enumerator needs a row here and a larger array size; without a row, ToString gives "?" and
// its name does not parse.
constexpr std::array<std::pair<ImprovementItemPriceType, std::string_view>, 4> NAMES{{
    {ImprovementItemPriceType::GoldPrice, "GoldPrice"},
    {ImprovementItemPriceType::GemPrice, "GemPrice"},
    {ImprovementItemPriceType::AdPrice, "AdPrice"},
    {ImprovementItemPriceType::FixedPrice, "FixedPrice"},
}};

}  // namespace

std::string_view ToString(ImprovementItemPriceType type) {
    for (const auto& [value, name] : NAMES) {
        if (value == type) return name;
    }
    return "?";
}

std::optional<ImprovementItemPriceType> ParseImprovementItemPriceType(std::string_view name) {
    for (const auto& [value, text] : NAMES) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace game
