#pragma once
// Holds every number of a record just read within what the game can use, so that no stored value,
// however it came to be (an old game, a hand edit, a damaged cloud slot), can crash the game or wedge
// it: counts, indexes, levels, rates, times and the field's population. Each value moved is logged.
// What depends on the catalog (hero numbers, stage beyond the last monster) is checked when the
// record is applied, where the catalog is known.
#include <cstdint>

namespace game {

class PersistentData;

class PersistentDataRepair {
public:
    // Highest level kept for a hero or an item: far beyond any purchase limit, yet small enough that
    // level arithmetic cannot overflow.
    static constexpr int32_t MAX_LEVEL = 1'000'000;
    // Percent bonuses beyond this are not reachable by purchases and only risk overflow downstream.
    static constexpr float MAX_PERCENT = 1.0e6f;
    // The shortest spawn interval kept, in seconds: five fixed steps.
    static constexpr float MIN_SPAWN_TIME = 0.1f;
    // Boost durations and passed times beyond a year are damage, not play.
    static constexpr float MAX_SECONDS = 365.0f * 24 * 3600;

    static void Repair(PersistentData& record);
};

}  // namespace game
