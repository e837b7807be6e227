// The save record's text, read and written without a scene.
#include "game/save/PersistentData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/save/PersistentDataError.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// The exact text, including key order and number format. It also serves below as the mark of a
// record that a failed read has not touched.
constexpr const char* FRESH_TEXT =
    R"({"Gold":2000,"Gem":10,"RebornCount":0,"RebornPoint":0,"EnemyNumber":0,"EnemyHealth":-1,)"
    R"("TotalImprovement":{"goldMultipleEnabled":false,"goldMultiple":0,"goldMultipleTime":0,)"
    R"("attackPowerMultipleEnabled":false,"attackPowerMultiple":0,"attackPowerMultipleTime":0,"attackPower":0,)"
    R"("attackDelay":0,"attackSpeed":0,"defensePower":0,"health":0,"moreGoldRate":0,"criticalRate":0,)"
    R"("criticalDamage":0,"gem":0,"maxUnitCount":5,"spawnTime":7,"magneticTimeEnabled":false,"magneticTime":0,)"
    R"("gemTimeEnabled":false,"gemTime":0,"fastImprovementRate":0},)"
    R"("TimedItemStatus":{"goldMultipleTimePassed":0,"attackPowerMultipleTimePassed":0,"magneticTimePassed":0,)"
    R"("gemTimePassed":0},"HeroProfiles":[],"MonsterProfiles":[],"ItemProfiles":[],"UnitData":[]})";

// Every field away from its fresh value; the boost values stay clear of the repairs.
PersistentData FullRecord() {
    // Start for the tests that change one field at a time. Its lists have elements, so that paths
    // such as /ItemProfiles/1/Level exist.
    PersistentData record;
    record.Gold = 123456789012345;
    record.Gem = 4;
    record.RebornCount = 7;
    record.RebornPoint = 1400;
    record.EnemyNumber = 33;
    record.EnemyHealth = 987654321;
    Improvement& i = *record.TotalImprovement;
    // Values go by position, in the order of the keys in FRESH_TEXT. The offsets -12 and -44 and
    // the rate 35 lie inside the limits of -35, -90 and 90, so reading returns them unchanged.
    i = {true, 100, 60, true, 50, 30, 0.37f, 1.5f, 2.25f, 3, 4, 20, 12.5f, 30, 1, 17, 5.5f, true, -12, true, -44, 35};
    *record.TimedItemStatus = {1.25f, 2.5f, 3.75f, 99.98f};
    record.HeroProfiles = {{3, true, false, true}, {0, false, true, false}};
    record.MonsterProfiles = {{true}, {false}, {true}};
    record.ItemProfiles = {{2, "12/23/2026 13:02:03"}, {0, "01/01/0001 00:00:00"}};
    // Very small numbers and 1/3 have no short exact decimal form, which tests that the written
    // digits lead back to the same float.
    record.UnitData = {{5, 1200, {-1.25f, 2.5f, 0}, 0.1f}, {0, 0, {3e-7f, -0.001f, 7}, 1.0f / 3}};
    return record;
}

TEST(PersistentDataTest, FreshRecordWritesANewGameKeyForKey) {
    EXPECT_EQ(PersistentData().ToJson(), FRESH_TEXT);
}

TEST(PersistentDataTest, FullRecordComesBackFieldForField) {
    const PersistentData written = FullRecord();
    const std::string text = written.ToJson();
    // 0.37f widened to double would print as 0.3700000047..., so finding 0.37 followed by a comma
    // shows that the value is written as a float.
    EXPECT_NE(text.find(R"("attackPower":0.37,)"), std::string::npos) << "floats in their shortest form";
    EXPECT_NE(text.find(R"("Position":{"x":-1.25,"y":2.5,"z":0})"), std::string::npos);

    PersistentData read;
    read.AssignFromJson(text);
    // Writing the read record again compares all fields at once; the checks after it pick out
    // those where precision or text could suffer.
    EXPECT_EQ(read.ToJson(), text);
    EXPECT_EQ(read.Gold, 123456789012345);
    EXPECT_EQ(read.UnitData[1].RemainAttackTime, 1.0f / 3);
    EXPECT_EQ(read.ItemProfiles[0].NextActivateTime, "12/23/2026 13:02:03");
    // Compares the pointers, not the values: two records sharing one Improvement would change
    // together.
    EXPECT_NE(read.TotalImprovement, written.TotalImprovement) << "the read record has objects of its own";
}

TEST(PersistentDataTest, RecordLackingAnyKeyOurWriterWritesIsUnreadable) {
    const nlohmann::json fresh = nlohmann::json::parse(FullRecord().ToJson());
    // Covers the top level, nested objects and list elements. Each path ends in an object key and
    // not in a list index, as erase() below needs a name.
    for (const char* pointer : {"/Gold", "/TotalImprovement", "/TotalImprovement/spawnTime",
                                "/TimedItemStatus/gemTimePassed", "/HeroProfiles/0/Found", "/ItemProfiles/1/Level",
                                "/UnitData/0/Position/z", "/UnitData"}) {
        for (const bool makeNull : {false, true}) {
            nlohmann::json text = fresh;
            const nlohmann::json::json_pointer field(pointer);
            if (makeNull) {
                text[field] = nullptr;
            } else {
                // Splits the path into container and key: /TotalImprovement/spawnTime erases
                // spawnTime from TotalImprovement, and for /Gold the container is the root.
                text[field.parent_pointer()].erase(field.back());
            }
            PersistentData record;
            EXPECT_THROW(record.AssignFromJson(text.dump()), PersistentDataError) << pointer << " null " << makeNull;
            // Reading is all or nothing: a field missing near the end must not leave the earlier
            // ones assigned.
            EXPECT_EQ(record.ToJson(), FRESH_TEXT) << pointer;
        }
    }
    EXPECT_THROW(PersistentData().AssignFromJson("{}"), PersistentDataError);
}

TEST(PersistentDataTest, AnyJsonNumberReadsBack) {
    nlohmann::json text = nlohmann::json::parse(FullRecord().ToJson());
    // Exponent forms are accepted for whole-number fields as well, so 2.9e3 becomes 2900.
    text["Gold"] = nlohmann::json::parse("2.9e3");
    text["Gem"] = -7.9;
    // Far beyond 64 bits. The value stops at the largest integer instead of overflowing in the
    // conversion.
    text["EnemyHealth"] = nlohmann::json::parse("1e30");
    text["TotalImprovement"]["attackPower"] = 5;
    text["UnitData"][0]["Position"]["x"] = nlohmann::json::parse("-2E-1");
    PersistentData read;
    read.AssignFromJson(text.dump());
    EXPECT_EQ(read.Gold, 2900);
    EXPECT_EQ(read.Gem, 0) << "-7.9 reads as -7, which no game can hold";
    EXPECT_EQ(read.EnemyHealth, INT64_MAX);
    EXPECT_EQ(read.TotalImprovement->attackPower, 5.0f);
    EXPECT_EQ(read.UnitData[0].Position.x, -0.2f);
}

TEST(PersistentDataTest, UnreadableTextLeavesTheRecordAsItWas) {
    // Broken syntax, roots that are not objects, values of the wrong type at several depths, and a
    // byte that is not valid UTF-8. All must surface as PersistentDataError and not as an
    // exception of the JSON library.
    for (const char* text : {"", "not json", "{\"Gold\":1", "[1,2]", "7", R"({"Gold":"many"})",
                             R"({"Gem":true})", R"({"TotalImprovement":[]})", R"({"UnitData":[1]})",
                             R"({"HeroProfiles":{}})", R"({"ItemProfiles":[{"NextActivateTime":5}]})",
                             R"({"UnitData":[{"Position":{"x":"left"}}]})", R"({"HeroProfiles":[{"Found":1}]})",
                             "{\"ItemProfiles\":[{\"NextActivateTime\":\"\xff\"}]}"}) {
        // Starts from a full record, so that a partial assignment or a reset to a new game would
        // both show.
        PersistentData record = FullRecord();
        const std::string before = record.ToJson();
        EXPECT_THROW(record.AssignFromJson(text), PersistentDataError) << text;
        EXPECT_EQ(record.ToJson(), before) << text;
    }
}

TEST(PersistentDataTest, ErrorNamesTheFieldThatCannotBeRead) {
    try {
        nlohmann::json text = nlohmann::json::parse(FullRecord().ToJson());
        // The rest of the record is intact, so this is the one field the message can be about. The
        // path uses dots and a list index counted from 0.
        text["UnitData"][1]["Position"]["y"] = "up";
        PersistentData().AssignFromJson(text.dump());
        // Reached only when nothing was thrown; without it the test would pass in silence.
        FAIL() << "no error";
    } catch (const PersistentDataError& error) {
        EXPECT_STREQ(error.what(), "UnitData[1].Position.y is not a number");
    }
}

// A record that reads well may still hold numbers no game can reach; each must be held where the
// game can use it, or the game crashes or wedges at every start.
struct RangeCase {
    const char* name;
    // A JSON pointer to the field that is overwritten in an otherwise good record.
    const char* pointer;
    nlohmann::json stored;
    // Returns double so that one table can serve integer and float fields; the limits used here
    // are small enough to survive the conversion.
    std::function<double(const PersistentData&)> read;
    double expected;
};

class PersistentDataRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(PersistentDataRangeTest, OutOfRangeValueIsHeldAndLogged) {
    const RangeCase& c = GetParam();
    nlohmann::json text = nlohmann::json::parse(FullRecord().ToJson());
    text[nlohmann::json::json_pointer(c.pointer)] = c.stored;
    // Must exist before the read, as the message is logged during AssignFromJson.
    const LogCapture log;
    PersistentData read;
    read.AssignFromJson(text.dump());
    EXPECT_EQ(c.read(read), c.expected);
    EXPECT_THAT(log.Text(), testing::HasSubstr("is outside")) << "the change is logged";
}

// Values beyond the field's own type are included: 1e12 for a 32-bit count and 1e39 for a float.
// The lower limit is not 0 everywhere: health may be -1, as in a new game, and population goes no
// lower than 5. The spawn time's limit is written 0.1f because the float widened to double differs
// from 0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentDataRangeTest,
    testing::Values(
        RangeCase{"NegativeGold", "/Gold", -50, [](const PersistentData& r) { return r.Gold; }, 0},
        RangeCase{"NegativeGems", "/Gem", -1, [](const PersistentData& r) { return r.Gem; }, 0},
        RangeCase{"RebornCountMinusOne", "/RebornCount", -1, [](const PersistentData& r) { return r.RebornCount; }, 0},
        RangeCase{"RebornCountLowest", "/RebornCount", INT32_MIN, [](const PersistentData& r) { return r.RebornCount; }, 0},
        RangeCase{"RebornCountHuge", "/RebornCount", 1e12, [](const PersistentData& r) { return r.RebornCount; }, 100},
        RangeCase{"NegativeRebornPoint", "/RebornPoint", -9, [](const PersistentData& r) { return r.RebornPoint; }, 0},
        RangeCase{"StageBeforeTheFirst", "/EnemyNumber", -3, [](const PersistentData& r) { return r.EnemyNumber; }, 0},
        RangeCase{"HealthBelowNone", "/EnemyHealth", -8, [](const PersistentData& r) { return r.EnemyHealth; }, -1},
        RangeCase{"PopulationHuge", "/TotalImprovement/maxUnitCount", INT32_MAX,
                  [](const PersistentData& r) { return r.TotalImprovement->maxUnitCount; }, 500},
        RangeCase{"PopulationNegative", "/TotalImprovement/maxUnitCount", -2,
                  [](const PersistentData& r) { return r.TotalImprovement->maxUnitCount; }, 5},
        RangeCase{"SpawnTimeZero", "/TotalImprovement/spawnTime", 0,
                  [](const PersistentData& r) { return r.TotalImprovement->spawnTime; }, 0.1f},
        RangeCase{"CriticalRateHuge", "/TotalImprovement/criticalRate", 1e39,
                  [](const PersistentData& r) { return r.TotalImprovement->criticalRate; }, 100},
        RangeCase{"AttackPowerNegative", "/TotalImprovement/attackPower", -1000,
                  [](const PersistentData& r) { return r.TotalImprovement->attackPower; }, 0},
        RangeCase{"PassedTimeNegative", "/TimedItemStatus/gemTimePassed", -5,
                  [](const PersistentData& r) { return r.TimedItemStatus->gemTimePassed; }, 0},
        RangeCase{"HeroLevelNegative", "/HeroProfiles/0/Level", -4, [](const PersistentData& r) { return r.HeroProfiles[0].Level; }, 0},
        RangeCase{"ItemLevelHuge", "/ItemProfiles/0/Level", INT32_MAX,
                  [](const PersistentData& r) { return r.ItemProfiles[0].Level; }, 1'000'000},
        RangeCase{"WaitNegative", "/UnitData/0/RemainAttackTime", -2,
                  [](const PersistentData& r) { return r.UnitData[0].RemainAttackTime; }, 0}),
    // The field's path, and the case's place among those of the same field.
    [](const testing::TestParamInfo<RangeCase>& info) {
        std::string name;
        // Test names may not contain slashes, so the ninth case becomes
        // TotalImprovement_maxUnitCount_8. The index runs over the whole list and keeps repeated
        // fields apart. The cast is needed because isalnum is undefined for negative values.
        for (const char* c = info.param.pointer + 1; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name + "_" + std::to_string(info.index);
    });

TEST(PersistentDataTest, HeroesBeyondThePopulationLimitAreDroppedWithOneLine) {
    PersistentData written = FullRecord();
    // The record's own limit decides how many heroes fit, here 30, and not the general maximum of
    // 500.
    written.TotalImprovement->maxUnitCount = 30;
    written.UnitData.assign(100'000, UnitPersistentData{1, 10, {0, 0, 0}, 0});
    const LogCapture log;
    PersistentData read;
    read.AssignFromJson(written.ToJson());
    EXPECT_EQ(read.UnitData.size(), 30u);
    EXPECT_THAT(log.Text(), testing::HasSubstr("100000 heroes on the field, 30 fit"));
}

// Stored values first, then what reading must turn them into. The two time offsets depend on their
// enabled flags; the rate has none.
struct RepairCase {
    const char* name;
    bool magneticEnabled;
    float magneticTime;
    bool gemEnabled;
    float gemTime;
    float fastRate;
    float magneticAfter, gemAfter, fastAfter;
};

class PersistentDataRepairTest : public testing::TestWithParam<RepairCase> {};

TEST_P(PersistentDataRepairTest, BoostValuesAreRepairedInOrder) {
    const RepairCase& c = GetParam();
    // Starts from a fresh record, so nothing but the five fields set here differs from a new game.
    PersistentData written;
    Improvement& i = *written.TotalImprovement;
    i.magneticTimeEnabled = c.magneticEnabled;
    i.magneticTime = c.magneticTime;
    i.gemTimeEnabled = c.gemEnabled;
    i.gemTime = c.gemTime;
    i.fastImprovementRate = c.fastRate;

    PersistentData read;
    // Writing leaves the values as they are, so the repair seen below happens on reading.
    read.AssignFromJson(written.ToJson());
    // Exact comparison is fine, since the table uses whole numbers that a float holds exactly.
    EXPECT_EQ(read.TotalImprovement->magneticTime, c.magneticAfter);
    EXPECT_EQ(read.TotalImprovement->gemTime, c.gemAfter);
    EXPECT_EQ(read.TotalImprovement->fastImprovementRate, c.fastAfter);
}

// The order matters in the first case: holding 10 at the limit first would change nothing, and the
// shift would then leave -50 instead of -35. A boost that is off keeps even -500, while the rate
// is held at 90 whatever the flags say.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentDataRepairTest,
    testing::Values(
        // 10 − 60 = −50, then held at −35; 0 − 180 = −180, then held at −90.
        RepairCase{"ShiftedThenHeld", true, 10, true, 0, 0, -35, -90, 0},
        // 30 − 60 = −30 and 100 − 180 = −80 are within the caps.
        RepairCase{"ShiftedOnly", true, 30, true, 100, 0, -30, -80, 0},
        RepairCase{"NegativeOffsetsStay", true, -20, true, -50, 0, -20, -50, 0},
        RepairCase{"NegativeOffsetsHeld", true, -38, true, -95, 0, -35, -90, 0},
        RepairCase{"OffBoostsUntouched", false, 10, false, -500, 0, 10, -500, 0},
        RepairCase{"DoubleUpHeld", false, 0, false, 0, 95, 0, 0, 90},
        RepairCase{"DoubleUpAtCapStays", false, 0, false, 0, 90, 0, 0, 90}),
    [](const testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
