// The main scene stores the whole game after every change that matters: a gold gain, a kill, a spawn,
// a combine, a pause and a resume; and a stored game comes back whole.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/store/StoreSystem.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "game/save/LocalRecordKeeper.h"
#include "game/save/RecordingGameServices.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

// Each test builds a MainSceneHarness, drives the running game through it and then compares the
// live objects with the record parsed back from the engine's store. The stored JSON is read anew
// on every call, so an expectation fails when a change stayed in memory only. The store is reached
// through the static StoreSystem, so the record is read while a harness is in scope.
PersistentData Stored() {
    PersistentData stored;
    stored.AssignFromJson(engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY));
    return stored;
}

TEST(SaveInPlayTest, EveryGoldGainAndKillIsStored) {
    RecordingGameServices services;
    // CloudManager is handed the address of a local object. The harness therefore lives in an
    // inner block and is gone before the pointer is reset to null, and the reset comes before the
    // recorder itself is destroyed.
    CloudManager::SetGameServices(&services);
    {
        PersistentData record;
        record.RebornCount = 2;
        record.EnemyNumber = 6;  // the seventh stage
        MainSceneHarness::Options options;
        options.record = record;
        MainSceneHarness field(options);
        field.PauseSpawning();
        Game& game = field.game();

        game.IncreaseGold(25);
        EXPECT_EQ(Stored().Gold, game.Gold());
        EXPECT_GT(game.Gold(), 2000);

        game.EnemyDead();
        EXPECT_EQ(Stored().EnemyNumber, 7);
        // With RebornCount 2 the expected score fits 2 * 100 + 7. Taking back() checks the newest
        // score sent to this board, whatever was reported before it.
        EXPECT_EQ(services.ScoresOf(GameServicesIds::leaderboard_boss_rank).back(), 207);
    }
    CloudManager::SetGameServices(nullptr);
}

// A player who never leaves the main scene still has recent backups, at most one every few minutes.
TEST(SaveInPlayTest, BackupsRollDuringPlay) {
    MainSceneHarness field;
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    // Index 0 is the newest backup. Each call parses the slot again, so the same index can give
    // another value after more play.
    const auto backupGold = [&](int index) {
        PersistentData backup;
        backup.AssignFromJson(store.GetString(LocalRecordKeeper::BackupKey(index)));
        return backup.Gold;
    };
    field.Step(static_cast<float>(CloudManager::BACKUP_INTERVAL_SECONDS) + 5);
    ASSERT_TRUE(store.HasKey(LocalRecordKeeper::BackupKey(0)));
    const int64_t first = backupGold(0);
    EXPECT_GT(first, 2000) << "the backup holds what was played";
    // This step has to stay shorter than the backup interval, or a second backup would be due and
    // the equality below would fail.
    field.Step(30);
    EXPECT_EQ(backupGold(0), first) << "no new backup within the interval";
    field.Step(static_cast<float>(CloudManager::BACKUP_INTERVAL_SECONDS));
    EXPECT_GT(backupGold(0), first);
    // The new backup pushed the earlier one from slot 0 to slot 1 instead of overwriting it.
    EXPECT_EQ(backupGold(1), first);
}

TEST(SaveInPlayTest, SpawnsAndCombinesAreStored) {
    MainSceneHarness field;
    field.PauseSpawning();
    UnitGenerator::Instance->GenerateUnit();
    ASSERT_EQ(Stored().UnitData.size(), 1u);

    Unit& first = field.PlaceUnit(0, {-1, -2, 0});
    Unit& second = field.PlaceUnit(0, {1, -2, 0});
    UnitGenerator::Instance->CombineUnits(first, second);
    const PersistentData stored = Stored();
    // One spawned hero plus two placed ones make three; combining takes two away and adds one,
    // which leaves two. The spawned hero keeps index 0, so the combined one is at index 1.
    ASSERT_EQ(stored.UnitData.size(), 2u);
    EXPECT_GE(stored.UnitData[1].Number, 1) << "the combined hero";
}

TEST(SaveInPlayTest, PauseAndResumeEachStoreTheGame) {
    MainSceneHarness field;
    Game& game = field.game();
    game.SetGold(5);  // a change that stores nothing by itself
    field.engine().SetApplicationPaused(true);
    EXPECT_EQ(Stored().Gold, 5);
    // A value different from the one stored at the pause, so that only a save made on resume can
    // satisfy the last check.
    game.SetGold(6);
    field.engine().SetApplicationPaused(false);
    EXPECT_EQ(Stored().Gold, 6);
}

TEST(SaveInPlayTest, StoredGameComesBackWhole) {
    PersistentData saved;
    int32_t stage = 0;
    int64_t enemyHealth = 0;
    // Numbers and positions are copied out because the units do not outlive the first harness,
    // which is destroyed before the second one is built.
    std::vector<std::pair<int32_t, engine::Vector3>> heroes;
    {
        MainSceneHarness field;
        field.Step(40);  // heroes spawn, strike and earn
        // No frame runs between this save and the reads below, so the stored record and the live
        // values describe the same moment.
        CloudManager::SaveToLocal();
        saved = Stored();
        stage = EnemyGenerator::Instance->CurrentEnemyNumber;
        enemyHealth = EnemyGenerator::Instance->CurrentEnemy->Health();
        for (const Unit* unit : field.game().UnitList) heroes.emplace_back(unit->Number, unit->StandingPosition);
        ASSERT_FALSE(heroes.empty());
    }
    MainSceneHarness::Options options;
    options.record = saved;
    MainSceneHarness again(options);
    const Game& game = again.game();
    EXPECT_EQ(game.Gold(), saved.Gold);
    EXPECT_EQ(game.Gem(), saved.Gem);
    EXPECT_EQ(EnemyGenerator::Instance->CurrentEnemyNumber, stage);
    EXPECT_EQ(EnemyGenerator::Instance->CurrentEnemy->Health(), enemyHealth);
    // The sizes must match before the loop indexes both lists. Comparing by index also requires
    // the heroes to come back in their saved order.
    ASSERT_EQ(game.UnitList.size(), heroes.size());
    for (size_t i = 0; i < heroes.size(); ++i) {
        EXPECT_EQ(game.UnitList[i]->Number, heroes[i].first);
        EXPECT_EQ(game.UnitList[i]->StandingPosition, heroes[i].second);
    }
    for (size_t i = 0; i < saved.HeroProfiles.size(); ++i) EXPECT_EQ(game.HeroProfiles[i].Found, saved.HeroProfiles[i].Found);
}

}  // namespace
}  // namespace game
