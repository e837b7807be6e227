/*
 * Converts item types to their names and back by linear search in one shared table, so the two
 * directions cannot drift apart.
 */
#include "game/economy/ImprovementItemType.h"

#include <array>
#include <utility>

namespace game {
namespace {

// Keep the array size equal to the rows: a spare slot would be zero-filled and make an empty name
// parse as UnitImprovement.
constexpr std::array<std::pair<ImprovementItemType, std::string_view>, 5> NAMES{{
    {ImprovementItemType::UnitImprovement, "UnitImprovement"},
    {ImprovementItemType::BattleImprovement, "BattleImprovement"},
    {ImprovementItemType::ItemImprovement, "ItemImprovement"},
    {ImprovementItemType::GoldImprovement, "GoldImprovement"},
    {ImprovementItemType::SkillImprovement, "SkillImprovement"},
}};

}  // namespace

std::string_view ToString(ImprovementItemType type) {
    for (const auto& [value, name] : NAMES) {
        if (value == type) return name;
    }
    return "?";
}

std::optional<ImprovementItemType> ParseImprovementItemType(std::string_view name) {
    for (const auto& [value, text] : NAMES) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace game
