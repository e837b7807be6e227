#pragma once
// Which shop lists an improvement item and which price tables price it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class ImprovementItemType : int32_t {
    UnitImprovement = 0,    // a hero level-up: only the hero shop's rows carry it
    BattleImprovement = 1,  // battle shop; tables BattleGold and BattleGem
    ItemImprovement = 2,    // support shop; tables ItemGold and ItemGem
    GoldImprovement = 3,    // gold shop; tables ItemGold and ItemGem
    SkillImprovement = 4,   // listed in the gold shop; no table, so free unless it has a fixed price
};

// The enumerator's name, as content files spell it.
std::string_view ToString(ImprovementItemType type);
// The enumerator with exactly this name; none for anything else.
std::optional<ImprovementItemType> ParseImprovementItemType(std::string_view name);

}  // namespace game
