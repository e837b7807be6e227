/*
 * Folds a bought item into the run's totals and renders those totals as a debug line. Append
 * replaces or adds the item's values, then passes the result through ApplyCaps, which may also
 * write MaxLevel into the caller's catalog. Money granted by an item goes back to the caller, and
 * the boost timers live in the TimedItemStatus handed in.
 */
#include "game/economy/Improvement.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/economy/ItemCatalogPositions.h"

namespace game {
namespace {

void RaiseToMaxLevel(std::span<ItemProfile> itemProfiles, std::size_t index) {
    // A catalog shorter than the fixed positions has no item to raise; the value cap still holds.
    if (index < itemProfiles.size()) itemProfiles[index].Level = itemProfiles[index].MaxLevel;
}

void AppendNumber(std::string& text, float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, so 7.0f becomes 7. No terminator
    // is written, so result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

}  // namespace

Improvement Improvement::StartOfRun() {
    Improvement improvement;
    improvement.maxUnitCount = START_MAX_UNIT_COUNT;
    improvement.spawnTime = SPAWN_TIME_BASE;
    return improvement;
}

ImprovementGrant Improvement::Append(const ItemProfile& item, TimedItemStatus& timedItemStatus,
                                     std::span<ItemProfile> itemProfiles) {
    // A boost overwrites the previous one instead of stacking. An item without the flag leaves a
    // running boost and its timer untouched.
    if (item.GoldMultipleEnabled) {
        goldMultipleEnabled = true;
        goldMultiple = item.GoldMultiple;
        goldMultipleTime = item.GoldMultipleTime;
        timedItemStatus.goldMultipleTimePassed = 0;
    }
    if (item.AttackPowerMultipleEnabled) {
        attackPowerMultipleEnabled = true;
        attackPowerMultiple = item.AttackPowerMultiple;
        attackPowerMultipleTime = item.AttackPowerMultipleTime;
        timedItemStatus.attackPowerMultipleTimePassed = 0;
    }

    attackPower += item.AttackPower;
    attackDelay += item.AttackDelay;
    attackSpeed += item.AttackSpeed;
    defensePower += item.DefensePower;
    health += item.Health;
    moreGoldRate += item.MoreGoldRate;
    criticalRate += item.CriticalRate;
    criticalDamage += item.CriticalDamage;

    // Summed in 64 bits so that the addition cannot overflow before the limit applies: 498 plus 5
    // gives 503, stored as 500.
    maxUnitCount = static_cast<int32_t>(
        std::min<int64_t>(int64_t{maxUnitCount} + item.MaxUnitCount, FIELD_UNIT_LIMIT));
    spawnTime += item.SpawnTime;

    // The two intervals never go below what their bases allow, even while their effect is off.
    magneticTimeEnabled = magneticTimeEnabled || item.MagneticTimeEnabled;
    magneticTime += item.MagneticTime;
    if (magneticTime < -MAGNETIC_TIME_BASE) magneticTime = 1.0f - MAGNETIC_TIME_BASE;
    gemTimeEnabled = gemTimeEnabled || item.GemTimeEnabled;
    gemTime += item.GemTime;
    if (gemTime < -GEM_TIME_BASE) gemTime = -GEM_TIME_BASE;

    fastImprovementRate += item.FastImprovementRate;
    // Runs after the flags and sums are updated, so that an item switching an interval on is
    // capped within the same purchase.
    ApplyCaps(itemProfiles);

    return ImprovementGrant{item.Gem, item.Gold};
}

void Improvement::ApplyCaps(std::span<ItemProfile> itemProfiles) {
    // An offset of -33 plus an item's -5 gives -38, which is raised to -35, an interval of 40 - 35
    // = 5 s. Landing exactly on the floor leaves the item's level alone.
    if (magneticTimeEnabled && magneticTime < MAGNETIC_TIME_FLOOR) {
        magneticTime = MAGNETIC_TIME_FLOOR;
        RaiseToMaxLevel(itemProfiles, ItemCatalogPositions::MAGNET_ITEM);
    }
    if (gemTimeEnabled && gemTime < GEM_TIME_FLOOR) {
        gemTime = GEM_TIME_FLOOR;
        RaiseToMaxLevel(itemProfiles, ItemCatalogPositions::GEM_ITEM);
    }
    if (fastImprovementRate > FAST_IMPROVEMENT_RATE_CAP) {
        fastImprovementRate = FAST_IMPROVEMENT_RATE_CAP;
        // One rate stands behind two catalog items, so both go to MaxLevel together.
        RaiseToMaxLevel(itemProfiles, ItemCatalogPositions::DOUBLE_UP_ITEM_A);
        RaiseToMaxLevel(itemProfiles, ItemCatalogPositions::DOUBLE_UP_ITEM_B);
    }
}

std::string Improvement::StatusText() const {
    std::string text = "[tovrin] [강화 성능] ";
    for (const float value :
         {goldMultiple, goldMultipleTime, attackPowerMultiple, attackPowerMultipleTime, attackPower,
          attackDelay, attackSpeed, defensePower, health, moreGoldRate, criticalRate, criticalDamage, gem}) {
        AppendNumber(text, value);
        text += ", ";
    }
    text += std::to_string(maxUnitCount);  // the one integer sits between the floats
    for (const float value : {spawnTime, magneticTime, gemTime, fastImprovementRate}) {
        text += ", ";
        AppendNumber(text, value);
    }
    return text;
}

void Improvement::PrintStatus() const { engine::Log::Info(StatusText()); }

}  // namespace game
