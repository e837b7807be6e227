#pragma once
// One improvement item that a shop sells: what it costs, how often it can be bought, and what one
// purchase adds to the improvement aggregate. Level and NextActivateTime are run-time state, saved.
#include <cstdint>
#include <string>

#include "game/economy/ImprovementItemPriceType.h"
#include "game/economy/ImprovementItemType.h"
#include "game/economy/UtcTime.h"

namespace game {

struct ItemProfile {
    ImprovementItemType ItemType = ImprovementItemType::BattleImprovement;
    std::string Name;         // language key of the row's title
    std::string Description;  // language key of the row's description, which may hold placeholders
    ImprovementItemPriceType PriceType = ImprovementItemPriceType::GoldPrice;
    std::string Sprite;                       // name of the row's picture
    int32_t Level = 0;                        // run-time: purchases in this run
    int32_t MaxLevel = 0;                     // purchase limit; 0 means none
    int32_t TimeGapToBuy = 0;                 // seconds to wait after a purchase; 0 or less: none
    int64_t FixedPrice = 0;                   // gems, when PriceType is FixedPrice
    UtcTime NextActivateTime = MIN_UTC_TIME;  // run-time: when the item can be bought again

    // A purchase restarts the gold-multiple boost with these values.
    bool GoldMultipleEnabled = false;
    float GoldMultiple = 0;      // percent
    float GoldMultipleTime = 0;  // seconds
    // A purchase restarts the attack-power-multiple boost with these values.
    bool AttackPowerMultipleEnabled = false;
    float AttackPowerMultiple = 0;      // percent
    float AttackPowerMultipleTime = 0;  // seconds

    // Added to the aggregate's field of the same meaning.
    float AttackPower = 0;  // percentage points
    float AttackDelay = 0;
    float AttackSpeed = 0;
    float DefensePower = 0;
    float Health = 0;
    float MoreGoldRate = 0;            // percentage points
    float CriticalRate = 0;            // percentage points
    float CriticalDamage = 0;          // percentage points
    int64_t Gold = 0;                  // granted once
    int64_t Gem = 0;                   // granted once
    int32_t MaxUnitCount = 0;          // population limit
    float SpawnTime = 0;               // seconds; negative spawns faster
    bool MagneticTimeEnabled = false;  // switches the magnet on for good
    float MagneticTime = 0;            // seconds off the magnet interval's base
    bool GemTimeEnabled = false;       // switches the automatic gems on for good
    float GemTime = 0;                 // seconds off the automatic-gem interval's base
    float FastImprovementRate = 0;     // percentage points of the double-up chance
};

}  // namespace game
