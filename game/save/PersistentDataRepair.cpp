/*
 * Brings the numbers of a freshly read record into ranges the game can work with, changing the
 * record in place. Each value passes through one clamp that logs what it moves, so a damaged save
 * is corrected and still loads. Single values and the aggregate come first, then the arrays,
 * because the repaired unit limit decides how many heroes on the field are kept. The catalogs are
 * not consulted, so stage and hero numbers are matched against them only when the record is
 * applied.
 */
#include "game/save/PersistentDataRepair.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/core/Game.h"
#include "game/field/ComponentPoolManager.h"
#include "game/save/PersistentData.h"

namespace game {
namespace {

// Repair lets up to FIELD_UNIT_LIMIT heroes through, and each of them is later created as a unit.
static_assert(Improvement::FIELD_UNIT_LIMIT <= ComponentPoolManager::UNIT_POOL_SIZE,
              "the field's limit must fit in the unit pool");

constexpr int64_t INT64_TOP = std::numeric_limits<int64_t>::max();
constexpr int32_t INT32_TOP = std::numeric_limits<int32_t>::max();

// One message per moved value: "RebornCount -1 is outside 0..100; using 0".
class Clamp {
public:
    // One type T serves the value and both bounds, so the bounds must match the field's type
    // exactly; that is why callers write int64_t{0} for 64-bit fields. Values in range return
    // without a message.
    template <typename T>
    void operator()(const std::string& name, T& value, T low, T high) {
        if (value >= low && value <= high) return;
        const T held = std::clamp(value, low, high);
        engine::Log::Error("Saved game: " + name + " " + Text(value) + " is outside " + Text(low) + ".." +
                           Text(high) + "; using " + Text(held));
        value = held;
    }

private:
    template <typename T>
    static std::string Text(T value) {
        return std::to_string(value);
    }
};

// Gains and durations may not be negative, and the critical rate stops at 100, so a stored 130
// becomes 100. The spawn interval has a lower bound of its own instead of 0.
void RepairImprovement(Improvement& i, Clamp& clamp) {
    const float top = PersistentDataRepair::MAX_PERCENT;
    const float year = PersistentDataRepair::MAX_SECONDS;
    clamp("goldMultiple", i.goldMultiple, 0.0f, top);
    clamp("goldMultipleTime", i.goldMultipleTime, 0.0f, year);
    clamp("attackPowerMultiple", i.attackPowerMultiple, 0.0f, top);
    clamp("attackPowerMultipleTime", i.attackPowerMultipleTime, 0.0f, year);
    clamp("attackPower", i.attackPower, 0.0f, top);
    clamp("moreGoldRate", i.moreGoldRate, 0.0f, top);
    clamp("criticalRate", i.criticalRate, 0.0f, 100.0f);
    clamp("criticalDamage", i.criticalDamage, 0.0f, top);
    clamp("maxUnitCount", i.maxUnitCount, Improvement::START_MAX_UNIT_COUNT, Improvement::FIELD_UNIT_LIMIT);
    clamp("spawnTime", i.spawnTime, PersistentDataRepair::MIN_SPAWN_TIME, year);
    // The interval offsets are held by the boost repairs, and only while their boost is on.
    clamp("fastImprovementRate", i.fastImprovementRate, 0.0f, Improvement::FAST_IMPROVEMENT_RATE_CAP);
}

void RepairTimes(TimedItemStatus& s, Clamp& clamp) {
    const float year = PersistentDataRepair::MAX_SECONDS;
    clamp("goldMultipleTimePassed", s.goldMultipleTimePassed, 0.0f, year);
    clamp("attackPowerMultipleTimePassed", s.attackPowerMultipleTimePassed, 0.0f, year);
    clamp("magneticTimePassed", s.magneticTimePassed, 0.0f, year);
    clamp("gemTimePassed", s.gemTimePassed, 0.0f, year);
}

}  // namespace

// Expects both shared objects of the record to exist, since they are dereferenced unchecked.
void PersistentDataRepair::Repair(PersistentData& record) {
    Clamp clamp;
    clamp("Gold", record.Gold, int64_t{0}, INT64_TOP);
    clamp("Gem", record.Gem, int64_t{0}, INT64_TOP);
    clamp("RebornCount", record.RebornCount, 0, Game::MAX_REBORN_COUNT);
    clamp("RebornPoint", record.RebornPoint, int64_t{0}, INT64_TOP);
    // The upper end stays open because a stage past the catalog is legal here; ApplyStage turns it
    // into the last stage.
    clamp("EnemyNumber", record.EnemyNumber, 0, INT32_TOP);
    // -1 stays allowed, as a negative health means that the monster keeps the health it is created
    // with; -7 becomes -1.
    clamp("EnemyHealth", record.EnemyHealth, int64_t{-1}, INT64_TOP);
    RepairImprovement(*record.TotalImprovement, clamp);
    RepairTimes(*record.TimedItemStatus, clamp);
    for (std::size_t n = 0; n < record.HeroProfiles.size(); ++n) {
        clamp("HeroProfiles[" + std::to_string(n) + "].Level", record.HeroProfiles[n].Level, 0, MAX_LEVEL);
    }
    for (std::size_t n = 0; n < record.ItemProfiles.size(); ++n) {
        clamp("ItemProfiles[" + std::to_string(n) + "].Level", record.ItemProfiles[n].Level, 0, MAX_LEVEL);
    }
    for (std::size_t n = 0; n < record.UnitData.size(); ++n) {
        UnitPersistentData& unit = record.UnitData[n];
        const std::string name = "UnitData[" + std::to_string(n) + "]";
        clamp(name + ".Health", unit.Health, int64_t{0}, INT64_TOP);
        clamp(name + ".RemainAttackTime", unit.RemainAttackTime, 0.0f, MAX_SECONDS);
    }
    // Must follow RepairImprovement, which has already put maxUnitCount in range. If the limit is
    // 30 and 33 heroes are stored, entries 30 to 32 are dropped and the earlier ones stay in
    // order.
    const auto limit = static_cast<std::size_t>(record.TotalImprovement->maxUnitCount);
    if (record.UnitData.size() > limit) {
        engine::Log::Error("Saved game: " + std::to_string(record.UnitData.size()) + " heroes on the field, " +
                           std::to_string(limit) + " fit; the last " + std::to_string(record.UnitData.size() - limit) +
                           " are dropped");
        record.UnitData.resize(limit);
    }
}

}  // namespace game
