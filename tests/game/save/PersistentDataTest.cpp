// The save record's text, read and written without a scene.
#include "game/save/PersistentData.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "game/save/PersistentDataError.h"

namespace game {
namespace {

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
    PersistentData record;
    record.Gold = 123456789012345;
    record.Gem = -4;
    record.RebornCount = 7;
    record.RebornPoint = 1400;
    record.EnemyNumber = 33;
    record.EnemyHealth = 987654321;
    Improvement& i = *record.TotalImprovement;
    i = {true, 100, 60, true, 50, 30, 0.37f, 1.5f, 2.25f, 3, 4, 20, 12.5f, 30, 1, 17, 5.5f, true, -12, true, -44, 35};
    *record.TimedItemStatus = {1.25f, 2.5f, 3.75f, 99.98f};
    record.HeroProfiles = {{3, true, false, true}, {0, false, true, false}};
    record.MonsterProfiles = {{true}, {false}, {true}};
    record.ItemProfiles = {{2, "12/23/2026 13:02:03"}, {0, "01/01/0001 00:00:00"}};
    record.UnitData = {{5, 1200, {-1.25f, 2.5f, 0}, 0.1f}, {0, 0, {3e-7f, -0.001f, 7}, 1.0f / 3}};
    return record;
}

TEST(PersistentDataTest, FreshRecordWritesANewGameKeyForKey) {
    EXPECT_EQ(PersistentData().ToJson(), FRESH_TEXT);
}

TEST(PersistentDataTest, FullRecordComesBackFieldForField) {
    const PersistentData written = FullRecord();
    const std::string text = written.ToJson();
    EXPECT_NE(text.find(R"("attackPower":0.37,)"), std::string::npos) << "floats in their shortest form";
    EXPECT_NE(text.find(R"("Position":{"x":-1.25,"y":2.5,"z":0})"), std::string::npos);

    PersistentData read;
    read.AssignFromJson(text);
    EXPECT_EQ(read.ToJson(), text);
    EXPECT_EQ(read.Gold, 123456789012345);
    EXPECT_EQ(read.UnitData[1].RemainAttackTime, 1.0f / 3);
    EXPECT_EQ(read.ItemProfiles[0].NextActivateTime, "12/23/2026 13:02:03");
    EXPECT_NE(read.TotalImprovement, written.TotalImprovement) << "the read record has objects of its own";
}

TEST(PersistentDataTest, KeysMissingFromAnOlderTextKeepTheFreshValues) {
    PersistentData read = FullRecord();
    read.AssignFromJson(R"({"Gold":5,"TotalImprovement":{"attackPower":12},"UnitData":[{"Number":2}]})");
    EXPECT_EQ(read.Gold, 5);
    EXPECT_EQ(read.Gem, 10);
    EXPECT_EQ(read.EnemyHealth, -1);
    EXPECT_EQ(read.TotalImprovement->attackPower, 12);
    EXPECT_EQ(read.TotalImprovement->maxUnitCount, 5);
    EXPECT_EQ(read.TotalImprovement->spawnTime, PersistentData::SPAWN_TIME_BASE);
    EXPECT_TRUE(read.HeroProfiles.empty());
    ASSERT_EQ(read.UnitData.size(), 1u);
    EXPECT_EQ(read.UnitData[0].Number, 2);
    EXPECT_EQ(read.UnitData[0].Position.x, 0);
}

TEST(PersistentDataTest, AnyJsonNumberReadsBack) {
    PersistentData read;
    read.AssignFromJson(R"({"Gold":2.9e3,"Gem":-7.9,"RebornCount":1e12,"TotalImprovement":{"attackPower":5,)"
                        R"("criticalRate":1e39},"UnitData":[{"Position":{"x":-2E-1}}]})");
    EXPECT_EQ(read.Gold, 2900);
    EXPECT_EQ(read.Gem, -7);
    EXPECT_EQ(read.RebornCount, INT32_MAX);
    EXPECT_EQ(read.TotalImprovement->attackPower, 5.0f);
    EXPECT_EQ(read.TotalImprovement->criticalRate, FLT_MAX);
    EXPECT_EQ(read.UnitData[0].Position.x, -0.2f);
}

TEST(PersistentDataTest, UnreadableTextLeavesTheRecordAsItWas) {
    for (const char* text : {"", "not json", "{\"Gold\":1", "[1,2]", "7", R"({"Gold":"many"})",
                             R"({"Gem":true})", R"({"TotalImprovement":[]})", R"({"UnitData":[1]})",
                             R"({"HeroProfiles":{}})", R"({"ItemProfiles":[{"NextActivateTime":5}]})",
                             R"({"UnitData":[{"Position":{"x":"left"}}]})", R"({"HeroProfiles":[{"Found":1}]})",
                             "{\"ItemProfiles\":[{\"NextActivateTime\":\"\xff\"}]}"}) {
        PersistentData record = FullRecord();
        const std::string before = record.ToJson();
        EXPECT_THROW(record.AssignFromJson(text), PersistentDataError) << text;
        EXPECT_EQ(record.ToJson(), before) << text;
    }
}

TEST(PersistentDataTest, ErrorNamesTheFieldThatCannotBeRead) {
    try {
        PersistentData().AssignFromJson(R"({"UnitData":[{},{"Position":{"y":"up"}}]})");
        FAIL() << "no error";
    } catch (const PersistentDataError& error) {
        EXPECT_STREQ(error.what(), "UnitData[1].Position.y is not a number");
    }
}

TEST(PersistentDataTest, WrongValuesOfAReadableRecordAreKept) {
    PersistentData read;
    read.AssignFromJson(R"({"Gold":-50,"Gem":-1,"RebornCount":-3,"EnemyNumber":9999,"EnemyHealth":-8,)"
                        R"("TotalImprovement":{"maxUnitCount":-2,"spawnTime":-1},)"
                        R"("HeroProfiles":[{"Level":-4}],"MonsterProfiles":[{},{},{},{},{},{},{},{},{},{},{},{}]})");
    EXPECT_EQ(read.Gold, -50);
    EXPECT_EQ(read.Gem, -1);
    EXPECT_EQ(read.RebornCount, -3);
    EXPECT_EQ(read.EnemyNumber, 9999);
    EXPECT_EQ(read.EnemyHealth, -8);
    EXPECT_EQ(read.TotalImprovement->maxUnitCount, -2);
    EXPECT_EQ(read.TotalImprovement->spawnTime, -1);
    EXPECT_EQ(read.HeroProfiles[0].Level, -4);
    EXPECT_EQ(read.MonsterProfiles.size(), 12u);
}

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
    PersistentData written;
    Improvement& i = *written.TotalImprovement;
    i.magneticTimeEnabled = c.magneticEnabled;
    i.magneticTime = c.magneticTime;
    i.gemTimeEnabled = c.gemEnabled;
    i.gemTime = c.gemTime;
    i.fastImprovementRate = c.fastRate;

    PersistentData read;
    read.AssignFromJson(written.ToJson());
    EXPECT_EQ(read.TotalImprovement->magneticTime, c.magneticAfter);
    EXPECT_EQ(read.TotalImprovement->gemTime, c.gemAfter);
    EXPECT_EQ(read.TotalImprovement->fastImprovementRate, c.fastAfter);
}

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
