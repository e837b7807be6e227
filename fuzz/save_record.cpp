// The saved game's reader and its repairs: any text is either refused with PersistentDataError or
// read into a record whose every number is within what the game can use, and whatever the writer
// makes of that record reads back to the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/economy/Improvement.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataError.h"
#include "game/save/PersistentDataReader.h"
#include "game/save/PersistentDataRepair.h"
#include "game/save/PersistentDataWriter.h"

namespace {

// Aborts on the first value outside its limits. The record must already have been read, since
// TotalImprovement is dereferenced without a check.
void CheckRanges(const game::PersistentData& r) {
    const game::Improvement& i = *r.TotalImprovement;
    if (r.Gold < 0 || r.Gem < 0 || r.RebornPoint < 0) fuzz::Broken("negative money");
    if (r.RebornCount < 0 || r.RebornCount > 100) fuzz::Broken("RebornCount out of range");
    // A health of -1 is allowed, anything lower is not.
    if (r.EnemyNumber < 0 || r.EnemyHealth < -1) fuzz::Broken("stage or health out of range");
    if (i.maxUnitCount < game::Improvement::START_MAX_UNIT_COUNT || i.maxUnitCount > game::Improvement::FIELD_UNIT_LIMIT)
        fuzz::Broken("population limit out of range");
    // Written as a negated comparison because every comparison with NaN is false: `spawnTime <
    // MIN` would let NaN through, while this form catches it. The rates and RemainAttackTime below
    // are tested the same way.
    if (!(i.spawnTime >= game::PersistentDataRepair::MIN_SPAWN_TIME)) fuzz::Broken("spawn interval too short");
    if (!(i.criticalRate >= 0 && i.criticalRate <= 100)) fuzz::Broken("critical rate out of range");
    if (!(i.fastImprovementRate >= 0 && i.fastImprovementRate <= 90)) fuzz::Broken("double-up chance out of range");
    // Measured against the record's own limit, which was checked above, not against a fixed
    // number.
    if (r.UnitData.size() > static_cast<std::size_t>(i.maxUnitCount)) fuzz::Broken("more heroes than fit");
    for (const auto& hero : r.HeroProfiles) {
        if (hero.Level < 0 || hero.Level > game::PersistentDataRepair::MAX_LEVEL) fuzz::Broken("hero level");
    }
    for (const auto& unit : r.UnitData) {
        if (unit.Health < 0 || !(unit.RemainAttackTime >= 0)) fuzz::Broken("unit values");
    }
}

}  // namespace

// Reads the input, checks the ranges, then writes, reads and writes again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::PersistentData record;
    try {
        record.AssignFromJson(text);
    } catch (const game::PersistentDataError&) {
        // Refusing the text is a valid outcome; an exception of another type is not caught here
        // and ends the run.
        return 0;
    }
    CheckRanges(record);
    std::string written;
    game::PersistentDataWriter::Write(record, written);
    std::string again;
    try {
        game::PersistentDataWriter::Write(game::PersistentDataReader::Read(written), again);
    } catch (const game::PersistentDataError&) {
        // Here the same exception is a failure, as the text came from the writer itself.
        fuzz::Broken("the writer's own text cannot be read");
    }
    // Comparing the two texts covers whatever the writer puts out without comparing records field
    // by field.
    if (again != written) fuzz::Broken("the writer's text does not read back the same");
    return 0;
}
