#pragma once
// Loads the improvement items from items.json, in catalog order:
//
//   {"items": [
//     {"ItemType": "BattleImprovement", "PriceType": "GoldPrice", "Name": "ITEM_SHARP_BLADE",
//      "Description": "ITEM_SHARP_BLADE_DESC", "Sprite": "items/sharp_blade", "MaxLevel": 50,
//      "AttackPower": 5},
//     ...]}
//
// Required: ItemType (BattleImprovement: battle shop; ItemImprovement: support shop; GoldImprovement or
// SkillImprovement: gold shop), PriceType (GoldPrice, GemPrice, AdPrice, FixedPrice), Name and
// Description (language keys; the description may hold the shop's placeholders), Sprite, MaxLevel
// (0: no limit), and FixedPrice for FixedPrice items only.
// Optional, 0 or false when left out: TimeGapToBuy (seconds), the boosts GoldMultipleEnabled with
// GoldMultiple (percent) and GoldMultipleTime (seconds), AttackPowerMultipleEnabled with
// AttackPowerMultiple and AttackPowerMultipleTime, and the values one purchase adds: AttackPower,
// AttackDelay, AttackSpeed, DefensePower, Health, MoreGoldRate, CriticalRate, CriticalDamage, Gold,
// Gem, MaxUnitCount, SpawnTime, MagneticTimeEnabled, MagneticTime, GemTimeEnabled, GemTime,
// FastImprovementRate.
// Positions 12 (magnet interval), 13 (automatic-gem interval), 14 and 16 (double-up chance) have fixed
// roles; positions 10 to 14 and 16 keep their MaxLevel whatever the REBORN count. Level and
// NextActivateTime are not authored.
#include <filesystem>
#include <vector>

#include "game/economy/ItemProfile.h"

namespace game {

class ItemCatalogLoader {
public:
    static constexpr const char* FILE_NAME = "items.json";

    // Throws ContentError listing every problem of the file.
    static std::vector<ItemProfile> Load(const std::filesystem::path& folder);
};

}  // namespace game
