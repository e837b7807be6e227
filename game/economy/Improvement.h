#pragma once
// The improvement aggregate: the sum of every item bought in this run, read by combat, spawning, the
// boosts and the shop texts. Part of the save record; a bare Improvement has every field 0 or false,
// StartOfRun() gives the values of a new run.
// Append changes only the aggregate, the two boost timers and the catalog levels of the capped items;
// the money it grants is returned so that Game::ApplyImprovement pays it through its properties (the HUD
// refresh then already shows the new population limit). The gold is a plain grant: no gold rate applies.
#include <cstdint>
#include <span>
#include <string>

#include "game/economy/ItemProfile.h"
#include "game/economy/TimedItemStatus.h"

namespace game {

// Money that one purchase grants, for the caller to add.
struct ImprovementGrant {
    int64_t gem = 0;
    int64_t gold = 0;
};

class Improvement {
public:
    // Base intervals, in seconds. spawnTime holds the interval itself; magneticTime and gemTime hold
    // offsets from their bases.
    static constexpr float SPAWN_TIME_BASE = 7.0f;
    static constexpr float GEM_TIME_BASE = 100.0f;
    static constexpr float MAGNETIC_TIME_BASE = 40.0f;
    static constexpr int32_t START_MAX_UNIT_COUNT = 5;
    // The most heroes the field holds: the unit pool is made this large, and no purchase or stored
    // record raises the population limit beyond it.
    static constexpr int32_t FIELD_UNIT_LIMIT = 500;
    // Caps: a magnet interval of 5 s, an automatic-gem interval of 10 s, a double-up chance of 90 %.
    static constexpr float MAGNETIC_TIME_FLOOR = -35.0f;
    static constexpr float GEM_TIME_FLOOR = -90.0f;
    static constexpr float FAST_IMPROVEMENT_RATE_CAP = 90.0f;

    bool goldMultipleEnabled = false;
    float goldMultiple = 0;      // percent, 0 while no boost runs
    float goldMultipleTime = 0;  // seconds
    bool attackPowerMultipleEnabled = false;
    float attackPowerMultiple = 0;      // percent, 0 while no boost runs
    float attackPowerMultipleTime = 0;  // seconds
    float attackPower = 0;              // percent
    float attackDelay = 0;
    float attackSpeed = 0;
    float defensePower = 0;
    float health = 0;
    float moreGoldRate = 0;    // percent
    float criticalRate = 0;    // percent chance
    float criticalDamage = 0;  // percent, on top of the critical base
    float gem = 0;             // carried and printed only
    int32_t maxUnitCount = 0;  // heroes allowed on the field
    float spawnTime = 0;       // the spawn interval, base included
    bool magneticTimeEnabled = false;
    float magneticTime = 0;  // offset from MAGNETIC_TIME_BASE
    bool gemTimeEnabled = false;
    float gemTime = 0;              // offset from GEM_TIME_BASE
    float fastImprovementRate = 0;  // percent chance that a combine jumps two numbers

    // The aggregate of a new game and of the run after a REBORN.
    static Improvement StartOfRun();

    // Folds one bought item into the aggregate. A boost item restarts its boost with the item's values
    // (its timer in timedItemStatus goes back to 0); every other value is added. Applies the caps.
    ImprovementGrant Append(const ItemProfile& item, TimedItemStatus& timedItemStatus,
                            std::span<ItemProfile> itemProfiles);

    // Holds the magnet interval, the automatic-gem interval and the double-up chance at their caps, and
    // raises the items of the capped values to their MaxLevel. Also run on a record just read from a
    // save; pass an empty catalog where none is loaded, and only the values are repaired.
    void ApplyCaps(std::span<ItemProfile> itemProfiles);

    // The debug line: every rate and time of the aggregate, in declaration order, flags left out.
    std::string StatusText() const;
    // Writes StatusText() to the information log.
    void PrintStatus() const;
};

}  // namespace game
