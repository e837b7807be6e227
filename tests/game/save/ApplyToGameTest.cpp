// Applying a save record when the main scene starts: money and shared objects, the catalogs, the heroes
// on the field, and the stage with its clamps, in the real main scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/input/PointerInput.h"
#include "engine/store/StoreSystem.h"
#include "game/core/Game.h"
#include "game/economy/ItemCatalogPositions.h"
#include "game/field/Unit.h"
#include "game/save/CloudManager.h"
#include "game/save/DateTimeText.h"
#include "game/save/GameServicesIds.h"
#include "game/save/RecordingGameServices.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// Takes the record by value: a caller that passes a named record keeps its own copy to compare
// with later.
MainSceneHarness::Options From(PersistentData record) {
    MainSceneHarness::Options options;
    options.record = std::move(record);
    return options;
}

// Follows two pointers without a check, so it may be called only while a MainSceneHarness is alive
// and has a monster on the field. Call it anew after a stage change instead of keeping the
// reference.
const Enemy& CurrentEnemy() { return *EnemyGenerator::Instance->CurrentEnemy; }

TEST(ApplyToGameTest, FreshRecordStartsANewGameSharingItsObjects) {
    MainSceneHarness field;
    Game& game = field.game();
    EXPECT_EQ(game.Gold(), 2000);
    EXPECT_EQ(game.Gem(), 10);
    EXPECT_EQ(game.CurrentUnitCount(), 0);
    EXPECT_EQ(EnemyGenerator::Instance->CurrentEnemyNumber, 0);
    EXPECT_EQ(CurrentEnemy().Health(), game.MonsterProfiles[0].Health) << "the first monster keeps its full health";
    // These two compare pointers, not contents: the game and the record hold the same object, so a
    // change made through one is seen by the other.
    EXPECT_EQ(game.TotalImprovement, CloudManager::PersistentData.TotalImprovement);
    EXPECT_EQ(game.TimedItemStatus, CloudManager::PersistentData.TimedItemStatus);
    EXPECT_EQ(game.TotalImprovement->spawnTime, PersistentData::SPAWN_TIME_BASE);
    EXPECT_EQ(game.TotalImprovement->maxUnitCount, 5);
}

// One stored stage and health with the stage and health they must lead to. Stages may be counted
// from the last monster, because the size of the catalog is not known when the cases are written
// down.
struct StageCase {
    const char* name;
    int32_t stage;  // relative to the last monster when fromLast
    bool fromLast;
    int64_t health;
    int32_t reborns;
    int32_t expectedStage;  // likewise
    bool expectedFromLast;
    // The expected health from the catalog health H of the expected stage (nothing: as created).
    std::function<std::optional<int64_t>(int64_t)> expectedHealth;
};

// Holds nothing itself; it only gives the parameterised test its StageCase.
class ApplyStageTest : public testing::TestWithParam<StageCase> {};

TEST_P(ApplyStageTest, StageAndHealthAreHeldToTheCatalog) {
    const StageCase& c = GetParam();
    // The catalog's size comes from the content; a first scene reads it.
    int32_t monsters = 0;
    {
        // The probe lives in its own block so that its scene is gone before the real one is built.
        // Both set up the same static instances, such as EnemyGenerator::Instance.
        MainSceneHarness probe;
        monsters = static_cast<int32_t>(probe.game().MonsterProfiles.size());
    }
    PersistentData record;
    // With 50 monsters the last index is 49: stage 1 from the last is then 50, one past the end,
    // and stage 0 is 49 itself.
    record.EnemyNumber = c.fromLast ? monsters - 1 + c.stage : c.stage;
    record.EnemyHealth = c.health;
    record.RebornCount = c.reborns;
    MainSceneHarness field(From(record));
    const int32_t stage = c.expectedFromLast ? monsters - 1 + c.expectedStage : c.expectedStage;
    EXPECT_EQ(EnemyGenerator::Instance->CurrentEnemyNumber, stage);
    // The held stage is also written back, so the record does not keep the number that lay outside
    // the catalog.
    EXPECT_EQ(CloudManager::PersistentData.EnemyNumber, stage);
    const int64_t full = field.game().MonsterProfiles[static_cast<size_t>(stage)].Health;
    const std::optional<int64_t> expected = c.expectedHealth(full);
    // No expected value means that the stored health was not used, and the monster must stand at
    // its own MaxHealth, which can differ from the catalog health after reborns.
    EXPECT_EQ(CurrentEnemy().Health(), expected.value_or(CurrentEnemy().MaxHealth));
}

// Stage 3 shows the health rules side by side. A stored 12 is kept, while 1'000'000'000'000 is
// lowered to H without reborns and to 3 × H after five. A stored -1 means no health was saved, so
// the monster stays as created. For stage -2 the first monster appears at full health, and the 40
// saved with the old stage is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyStageTest,
    testing::Values(
        // One beyond the last: the last monster with min(H × 100, H).
        StageCase{"OneBeyondTheLast", 1, true, -1, 0, 0, true, [](int64_t h) { return h; }},
        // Far beyond, six REBORNs: min(H × 100, H × 4).
        StageCase{"FarBeyondAfterReborns", 9, true, -1, 6, 0, true, [](int64_t h) { return h * 4; }},
        // The last monster stored dead: refilled to the cap, 3 × H after five REBORNs.
        StageCase{"LastDeadAfterFiveReborns", 0, true, 0, 5, 0, true, [](int64_t h) { return h * 3; }},
        StageCase{"LastDead", 0, true, 0, 0, 0, true, [](int64_t h) { return h; }},
        StageCase{"HealthTaken", 3, false, 12, 0, 3, false, [](int64_t) { return int64_t{12}; }},
        StageCase{"HealthAboveFullLowered", 3, false, 1'000'000'000'000, 0, 3, false, [](int64_t h) { return h; }},
        StageCase{"HealthAboveCapLowered", 3, false, 1'000'000'000'000, 5, 3, false, [](int64_t h) { return h * 3; }},
        StageCase{"NoStoredHealth", 3, false, -1, 5, 3, false, [](int64_t) { return std::optional<int64_t>(); }},
        StageCase{"StageBeforeTheFirst", -2, false, 40, 0, 0, false, [](int64_t) { return std::optional<int64_t>(); }}),
    [](const testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

TEST(ApplyToGameTest, HeroesComeBackWhereTheyStood) {
    PersistentData record;
    // Heroes 0 to 2 are marked as found, so bringing them back discovers nothing new.
    record.HeroProfiles.resize(3, {0, true, false, false});
    // Five entries, of which 999 and -1 name no hero. Number 2 appears twice on purpose: two
    // heroes of one kind are two units, each with its own health and place.
    record.UnitData = {{2, 70, {-1.5f, -2, 0}, 0.75f},
                       {999, 1, {0, 0, 0}, 0},  // not a hero of the catalog: skipped
                       {0, 30, {1.25f, -3.5f, 0}, 0.1f},
                       {-1, 1, {0, 0, 0}, 0},
                       {2, 71, {0.5f, -1, 0}, 0}};
    // Must exist before the scene is built, as the message is logged while the record is applied.
    const LogCapture log;
    MainSceneHarness field(From(record));
    EXPECT_THAT(log.Text(), testing::HasSubstr("2 heroes on the field have a number that the"));
    const auto& units = field.game().UnitList;
    ASSERT_EQ(units.size(), 3u);
    // The three valid entries keep their order from the record, with the skipped ones closed up:
    // entries 0, 2 and 4 become units 0, 1 and 2.
    const int numbers[] = {2, 0, 2};
    const int64_t health[] = {70, 30, 71};
    const engine::Vector3 positions[] = {{-1.5f, -2, 0}, {1.25f, -3.5f, 0}, {0.5f, -1, 0}};
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->Number, numbers[i]);
        EXPECT_EQ(units[i]->Health, health[i]);
        EXPECT_EQ(units[i]->StandingPosition, positions[i]);
    }
    EXPECT_EQ(CloudManager::PersistentData.UnitData.size(), 5u) << "the record keeps what it read";
}

// Past the 64-bit range the cap must be the same saturated product the monster sizes itself with.
TEST(ApplyToGameTest, RestoredHealthCapSaturatesLikeTheMonstersOwn) {
    MainSceneHarness field;
    Game& game = field.game();
    game.rebornCount = Game::MAX_REBORN_COUNT;
    // Four times this value still fits in 64 bits, as INT64_MAX - 3; a larger factor passes the
    // range and has to stop at INT64_MAX.
    game.MonsterProfiles[3].Health = INT64_MAX / 4;
    PersistentData record;
    record.RebornCount = Game::MAX_REBORN_COUNT;
    record.EnemyNumber = 3;
    record.EnemyHealth = INT64_MAX;
    // Applied by hand to the running scene, so that the profile edited above is the one in use.
    record.ApplyToGame();
    EXPECT_EQ(CurrentEnemy().MaxHealth, INT64_MAX);
    // Were the cap worked out by a product that wrapped around, the restored health would fall
    // below MaxHealth or turn negative.
    EXPECT_EQ(CurrentEnemy().Health(), CurrentEnemy().MaxHealth);
}

// Read the way a start reads it: each of these crashed or wedged the game at every start.
TEST(ApplyToGameTest, RecordWithImpossibleNumbersStartsAndPlays) {
    for (const int32_t reborns : {-1, INT32_MIN}) {
        PersistentData written;
        written.RebornCount = reborns;
        // The unit limit at its highest and the spawn interval at zero: neither may be taken as it
        // stands, or the field would fill without end.
        written.TotalImprovement->maxUnitCount = INT32_MAX;
        written.TotalImprovement->spawnTime = 0;
        written.HeroProfiles.resize(3, {0, true, false, false});
        // The hero is placed far outside the field on both axes, and the last value of its entry
        // is the largest float.
        written.UnitData = {{1, 5, {1e30f, -1e30f, 0}, FLT_MAX}};
        PersistentData read;
        read.AssignFromJson(written.ToJson());
        MainSceneHarness field(From(read));
        Game& game = field.game();
        field.Step(5);
        EXPECT_EQ(game.rebornCount, 0) << reborns;
        EXPECT_LE(game.CurrentUnitCount(), Improvement::FIELD_UNIT_LIMIT);
        // One hero comes from the record, so a count above 10 takes at least ten new ones. The
        // line before bounds the same count from above, although the record asks for INT32_MAX.
        EXPECT_GT(game.CurrentUnitCount(), 10) << "heroes keep spawning at the shortest interval";
        for (const Unit* unit : game.UnitList) {
            EXPECT_LE(unit->Number, 2) << "a spawned hero is of the first numbers";
            // Holds for the restored hero too: its 1e30 must have been brought back between the
            // edges of the area.
            EXPECT_GE(unit->StandingPosition.x, game.UnitAreaLeft);
            EXPECT_LE(unit->StandingPosition.x, game.UnitAreaRight);
            EXPECT_GE(unit->StandingPosition.y, game.UnitAreaBottom);
            EXPECT_LE(unit->StandingPosition.y, game.UnitAreaTop);
        }
    }
}

TEST(ApplyToGameTest, CatalogStateIsRestoredAndUnreadableTimesStartAtTheSmallest) {
    PersistentData record;
    // The values are level, found, attacking lock and combine lock. Each lock is set in a
    // different entry, so mixing up the two would show.
    record.HeroProfiles = {{4, true, true, false}, {0, true, false, true}, {2, false, false, false}};
    record.MonsterProfiles.resize(200, {true});  // longer than the catalog: the rest is ignored
    // The first and third text name the same moment in two notations: 오후 is the afternoon, so
    // 1:02:03 there is 13:02:03. The second is no time at all.
    record.ItemProfiles = {{3, "12/23/2026 13:02:03"}, {1, "someday"}, {2, "2026-12-23 오후 1:02:03"}};
    MainSceneHarness field(From(record));
    const Game& game = field.game();
    EXPECT_EQ(game.HeroProfiles[0].Level, 4);
    EXPECT_TRUE(game.HeroProfiles[0].AttackingLock);
    EXPECT_TRUE(game.HeroProfiles[1].CombineLock);
    EXPECT_EQ(game.HeroProfiles[2].Level, 2);
    // The last monster of the catalog is reached even though the record's list runs on past it.
    EXPECT_TRUE(game.MonsterProfiles.back().Found);
    const UtcTime expected = *DateTimeText::Parse("12/23/2026 13:02:03");
    EXPECT_EQ(game.ItemProfiles[0].Level, 3);
    EXPECT_EQ(game.ItemProfiles[0].NextActivateTime, expected);
    EXPECT_EQ(game.ItemProfiles[1].Level, 1) << "the rest of the entry still loads";
    // An unreadable time becomes the smallest one, which lies before any present time, instead of
    // making the whole entry fail.
    EXPECT_EQ(game.ItemProfiles[1].NextActivateTime, MIN_UTC_TIME);
    EXPECT_EQ(game.ItemProfiles[2].NextActivateTime, expected);
}

TEST(ApplyToGameTest, FoundHeroesAndMonstersAreReportedInOrder) {
    RecordingGameServices services;
    // Set before the scene is built, because the reports go out while the record is applied.
    CloudManager::SetGameServices(&services);
    PersistentData record;
    // The last hero and the last monster are not found and must add no score.
    record.HeroProfiles = {{0, true, false, false}, {0, true, false, false}, {0, true, false, false}, {}};
    record.MonsterProfiles = {{true}, {true}, {false}};
    {
        MainSceneHarness field(From(record));
        // Hero scores count from 1 and boss scores from 0: heroes 0, 1 and 2 send 1, 2 and 3,
        // while monsters 0 and 1 send 0 and 1.
        EXPECT_EQ(services.ScoresOf(GameServicesIds::leaderboard_hero_rank), (std::vector<int64_t>{1, 2, 3}));
        EXPECT_EQ(services.ScoresOf(GameServicesIds::leaderboard_boss_rank), (std::vector<int64_t>{0, 1}));
    }
    // The pointer leads to a local object, so it is cleared before that object goes, and after the
    // scene that reports through it has ended.
    CloudManager::SetGameServices(nullptr);
}

TEST(ApplyToGameTest, CapsReadWithTheGameRunningRaiseTheItemsUnlessTheRecordSaysOtherwise) {
    MainSceneHarness field;
    Game& game = field.game();
    PersistentData written;
    written.TotalImprovement->magneticTimeEnabled = true;
    written.TotalImprovement->magneticTime = 10;
    written.TotalImprovement->fastImprovementRate = 95;
    PersistentData read;
    // Reading is enough: with a game running, the caps in the text raise its items at once, and
    // ApplyToGame has not been called when the loop below checks them.
    read.AssignFromJson(written.ToJson());
    for (size_t item : {ItemCatalogPositions::MAGNET_ITEM, ItemCatalogPositions::DOUBLE_UP_ITEM_A,
                        ItemCatalogPositions::DOUBLE_UP_ITEM_B}) {
        EXPECT_EQ(game.ItemProfiles[item].Level, game.ItemProfiles[item].MaxLevel) << item;
    }
    // Makes the record's item list end at the magnet. Its level 2 then replaces the raised one on
    // applying, while DOUBLE_UP_ITEM_B must come through at its MaxLevel.
    read.ItemProfiles.resize(ItemCatalogPositions::MAGNET_ITEM + 1, {2, ""});
    read.ApplyToGame();
    EXPECT_EQ(game.ItemProfiles[ItemCatalogPositions::MAGNET_ITEM].Level, 2);
    EXPECT_EQ(game.ItemProfiles[ItemCatalogPositions::DOUBLE_UP_ITEM_B].Level,
              game.ItemProfiles[ItemCatalogPositions::DOUBLE_UP_ITEM_B].MaxLevel);
}

TEST(ApplyToGameTest, HeroSavedWhileDraggedComesBackWhereItStood) {
    PersistentData saved;
    {
        MainSceneHarness field;
        // No other hero may appear, since the saved record is expected to hold exactly one.
        field.PauseSpawning();
        field.game().HeroProfiles[0].AttackingLock = true;
        field.game().HeroProfiles[0].Found = true;  // no new-hero panel over the field
        const engine::Vector3 standing{1, -2, 0};
        Unit& hero = field.PlaceUnit(0, standing);
        field.Step(3);  // the first monster's toast, which lies over this part of the field, has gone
        engine::PointerInput& pointer = engine::PointerInput::Instance();
        // Aims half a unit above the standing point, so the press lands on the hero's body and not
        // at its feet.
        const engine::Vector2 from = MainSceneHarness::ToScreen(standing + engine::Vector3{0, 0.5f, 0});
        pointer.PointerDown(from);
        field.RunFrames(1);
        // Ten moves with a frame after each, ending 120 to the left and 60 along y from the press.
        // The frames let the scene handle each move as part of one drag.
        for (int step = 1; step <= 10; ++step) {
            pointer.PointerMove(from + engine::Vector2{-12.0f * float(step), 6.0f * float(step)});
            field.RunFrames(1);
        }
        // Proves that the hero is really away from its place; otherwise the check of the saved
        // position would pass without testing anything.
        ASSERT_GT((hero.transform().position() - standing).Magnitude(), 0.5f) << "the hero follows the pointer";
        // Saved with the pointer still down. The text is then read back from the store, so the
        // check covers what the next start would read and not what is in memory.
        CloudManager::SaveToLocal();
        saved.AssignFromJson(engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY));
        ASSERT_EQ(saved.UnitData.size(), 1u);
        // The record takes the place where the hero stood, not where the pointer has carried it.
        EXPECT_EQ(saved.UnitData[0].Position, standing);
    }
    MainSceneHarness again(From(saved));
    ASSERT_EQ(again.game().UnitList.size(), 1u);
    EXPECT_EQ(again.game().UnitList[0]->transform().position(), (engine::Vector3{1, -2, 0}));
}

TEST(ApplyToGameTest, HeroDiscoveredWhileApplyingSavesNothingHalfApplied) {
    PersistentData record;
    record.EnemyNumber = 5;
    // Restoring this hero discovers it in the middle of applying. A save at that moment could
    // write the new scene's stage over the record's 5 before it is used, so the stage is checked
    // along with the hero.
    record.UnitData = {{3, 10, {0, -2, 0}, 0}};  // its hero is not marked found in the record
    MainSceneHarness field(From(record));
    EXPECT_EQ(EnemyGenerator::Instance->CurrentEnemyNumber, 5);
    EXPECT_EQ(field.game().UnitList.size(), 1u);
    EXPECT_TRUE(field.game().HeroProfiles[3].Found);
}

}  // namespace
}  // namespace game
