#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "game/save/RecordingGameServices.h"
#include "game/stages/DPSManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

// The meter of a real main scene, its samples fed by hand (the scene is not stepped, so its own
// once-a-second loop adds none), reporting to a signed-in recording client.
class DPSManagerTest : public testing::Test {
protected:
    DPSManagerTest() { CloudManager::SetGameServices(&services); }
    ~DPSManagerTest() override { CloudManager::SetGameServices(nullptr); }

    DPSManager& meter() { return *DPSManager::Instance; }
    std::string Shown() { return meter().dpsText->text(); }
    void Second(float damage) {
        meter().AddDPSDamage(damage);
        meter().Tick();
    }
    std::vector<int64_t> Reported() const { return services.ScoresOf(GameServicesIds::leaderboard_damage_per_second); }

    RecordingGameServices services;
    MainSceneHarness field;
};

TEST_F(DPSManagerTest, ShowsTheMeanOfTheLastEightSeconds) {
    const std::vector<std::string> firstThree{"100", "150", "200"};
    for (size_t i = 0; i < firstThree.size(); ++i) {
        Second(100.0f * static_cast<float>(i + 1));
        EXPECT_EQ(Shown(), firstThree[i]);
    }

    meter().ResetDPS();
    for (int i = 0; i < 9; ++i) Second(80);
    Second(0);
    // The first 80 has been dropped: seven of 80 and the zero.
    EXPECT_EQ(Shown(), "70");
    EXPECT_FLOAT_EQ(meter().DPS(), 70);
}

TEST_F(DPSManagerTest, AchievementsUnlockOnlyAboveTheirThresholds) {
    const struct {
        float dps;
        size_t unlocked;  // how many of the eleven, from the smallest threshold up
    } cases[] = {
        {1000, 0}, {1000.5f, 1}, {10001, 2}, {500001, 4}, {1e9f, 10}, {1.5e9f, 11},
    };
    for (const auto& c : cases) {
        meter().ResetDPS();
        services.unlocked.clear();
        Second(c.dps);
        ASSERT_EQ(services.unlocked.size(), c.unlocked) << c.dps;
        for (size_t i = 0; i < c.unlocked; ++i) EXPECT_EQ(services.unlocked[i], GameServicesIds::Achievements()[i].id);
    }
    // Unlocked again on every tick, so one made while signed out is not lost for good.
    services.unlocked.clear();
    Second(1.5e9f);
    EXPECT_EQ(services.unlocked.size(), 11u);
}

TEST_F(DPSManagerTest, EachNewBestGoesToTheLeaderboardTruncated) {
    Second(1234.7f);
    EXPECT_EQ(Shown(), "1235");
    EXPECT_EQ(Reported(), std::vector<int64_t>{1234});

    // Falling after a best reports nothing, while the label follows the zeros in.
    Second(0);
    EXPECT_EQ(Shown(), "617");
    EXPECT_EQ(Reported(), std::vector<int64_t>{1234});

    // After a reset the label reads 0.0 until the next tick, and the next average is a best again.
    meter().ResetDPS();
    EXPECT_EQ(Shown(), "0.0");
    Second(10);
    EXPECT_EQ(Reported(), (std::vector<int64_t>{1234, 10}));
}

TEST_F(DPSManagerTest, SignedOutNothingIsReported) {
    services.authenticated = false;
    Second(5e6f);
    EXPECT_TRUE(services.scores.empty());
    EXPECT_TRUE(services.unlocked.empty());
    EXPECT_EQ(Shown(), "5000000");
}

// In play: every strike counts, the killing one too, and the scene samples once a second.
TEST_F(DPSManagerTest, StrikesAreSampledOnceASecondInPlay) {
    field.PauseSpawning();
    Unit& hero = field.PlaceUnit(0, {0, -2, 0});
    Game& game = field.game();
    game.HeroProfiles[0].AttackingLock = true;
    Enemy& monster = *EnemyGenerator::Instance->CurrentEnemy;
    monster.SetHealth(1);
    field.Step(1.0f);  // the loop's first pass only refreshes and waits
    game.ApplyAttack(hero);
    game.ApplyAttack(hero);
    ASSERT_NE(EnemyGenerator::Instance->CurrentEnemyNumber, 0) << "the first strike should have killed";
    EXPECT_EQ(meter().DPS(), 0);
    field.Step(1.0f);
    // The samples: the quiet first second, then both strikes.
    EXPECT_FLOAT_EQ(meter().DPS(), (0 + 2.0f * static_cast<float>(hero.AttackPower)) / 2);
}

}  // namespace
}  // namespace game
