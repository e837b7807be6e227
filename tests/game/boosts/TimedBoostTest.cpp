/*
 * Checks the gold, gem and magnet boosts inside a running main scene, counting time in fixed
 * steps. A test switches a boost on, either by appending an item or by setting the improvement's
 * fields, then advances frames and reads the improvement, the elapsed times and the progress
 * images. Expected step counts allow for 32-bit rounding, so several tests run a step or more past
 * the nominal end. The restart test stands outside the fixture because it builds two scenes, one
 * after the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/Image.h"
#include "game/boosts/GemGetter.h"
#include "game/boosts/GoldMultipleManager.h"
#include "game/boosts/MagneticCombiner.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/save/CloudManager.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

constexpr float STEP = 0.02f;

ItemProfile GoldBoostItem(float multiple, float seconds) {
    ItemProfile item;
    item.ItemType = ImprovementItemType::ItemImprovement;
    item.GoldMultipleEnabled = true;
    item.GoldMultiple = multiple;
    item.GoldMultipleTime = seconds;
    return item;
}

// A main scene without a monster (heroes only stand) and without spawning; every hero found.
class TimedBoostTest : public testing::Test {
protected:
    TimedBoostTest() {
        field.PauseSpawning();
        EnemyGenerator::Instance->DestroyCurrentEnemy();
        for (HeroProfile& hero : game().HeroProfiles) hero.Found = true;
    }

    Game& game() { return field.game(); }
    Improvement& total() { return *game().TotalImprovement; }
    TimedItemStatus& times() { return *game().TimedItemStatus; }
    // Applies the item directly, with no price paid and no level counted, so a test controls the
    // boost's values alone.
    void Buy(const ItemProfile& item) { total().Append(item, times(), game().ItemProfiles); }
    // Fixed steps, one a frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) field.engine().Frame(STEP);
    }
    // Reads the gems from the stored record and not from the running game, so a match proves that
    // the payment was also saved.
    static int64_t StoredGems() {
        PersistentData record;
        record.AssignFromJson(engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY));
        return record.Gem;
    }

    MainSceneHarness field;
};

TEST_F(TimedBoostTest, GoldMultipleEndsOnTheFirstStepAtItsLength) {
    Buy(GoldBoostItem(100, 60));
    // The steps' 32-bit sum reaches 60 only after the 3000th step.
    float sum = 0;
    // Repeats the float additions to find the exact step at which the sum is no longer below 60; a
    // plain 60 / 0.02 = 3000 would be too few.
    int stepsToEnd = 0;
    while (sum < 60.0f) {
        sum += STEP;
        ++stepsToEnd;
    }
    Steps(stepsToEnd - 1);
    ASSERT_TRUE(total().goldMultipleEnabled);
    EXPECT_NEAR(GoldMultipleManager::Instance->progressImage->fillAmount(), 1.0f, 0.001f);
    // A multiple of 100 is a percentage on top: 100 gold becomes 200, and 100 again once the boost
    // is over.
    EXPECT_EQ(Game::GoldWithRates(100, total(), 0), 200);
    Steps(1);
    EXPECT_FALSE(total().goldMultipleEnabled);
    EXPECT_EQ(total().goldMultiple, 0);
    EXPECT_EQ(total().goldMultipleTime, 0);
    EXPECT_EQ(times().goldMultipleTimePassed, 0);
    // A full image is also the idle state, so this value alone does not tell a boost about to end
    // from one that is off.
    EXPECT_EQ(GoldMultipleManager::Instance->progressImage->fillAmount(), 1.0f);
    EXPECT_EQ(Game::GoldWithRates(100, total(), 0), 100);
}

TEST_F(TimedBoostTest, SecondItemRestartsTheBoostWithItsOwnValues) {
    Buy(GoldBoostItem(100, 60));
    // 1500 steps are 30 of the 60 seconds, hence half a fill.
    Steps(1500);
    EXPECT_NEAR(GoldMultipleManager::Instance->progressImage->fillAmount(), 0.5f, 0.001f);
    Buy(GoldBoostItem(50, 20));
    EXPECT_EQ(times().goldMultipleTimePassed, 0);
    // 500 steps are 10 seconds, half of the new 20; measured against the old 60 seconds the fill
    // would be about 0.17.
    Steps(500);
    EXPECT_NEAR(GoldMultipleManager::Instance->progressImage->fillAmount(), 0.5f, 0.001f);
    EXPECT_EQ(Game::GoldWithRates(100, total(), 0), 150);
    // One step more than the nominal 1000 leaves room for rounding in the sum.
    Steps(501);
    EXPECT_FALSE(total().goldMultipleEnabled);
}

TEST_F(TimedBoostTest, GemsAtTheFloorComeEveryTenSecondsAndAreSaved) {
    total().gemTimeEnabled = true;
    total().gemTime = Improvement::GEM_TIME_FLOOR;
    const int64_t start = game().Gem();
    Steps(499);
    EXPECT_EQ(game().Gem(), start);
    // This image shows the time left, unlike the gold one: after 9.98 of 10 seconds 0.02 / 10 =
    // 0.002 remains, and after a payment it is nearly full again.
    EXPECT_NEAR(GemGetter::Instance->progressImage->fillAmount(), 0.002f, 0.001f);
    Steps(2);  // the 32-bit sum reaches 10 at the 500th or 501st step
    EXPECT_EQ(game().Gem(), start + GemGetter::GEM_AMOUNT);
    EXPECT_EQ(StoredGems(), start + GemGetter::GEM_AMOUNT);
    EXPECT_GT(GemGetter::Instance->progressImage->fillAmount(), 0.99f);
    Steps(500);
    EXPECT_EQ(game().Gem(), start + 2 * GemGetter::GEM_AMOUNT);
}

TEST_F(TimedBoostTest, MagnetAtTheFloorCombinesEveryFiveSeconds) {
    total().magneticTimeEnabled = true;
    total().magneticTime = Improvement::MAGNETIC_TIME_FLOOR;
    // A pass with nothing to combine still starts the interval again.
    Steps(251);
    EXPECT_LT(times().magneticTimePassed, 0.05f);
    // Four equal units stand 1.2 apart, at x = -2, -0.8, 0.4 and 1.6, enough for two passes of one
    // pair each.
    for (int i = 0; i < 4; ++i) field.PlaceUnit(2, {-2.0f + 1.2f * static_cast<float>(i), -2, 0});
    Steps(250 + 30);  // the next pass, and its half-second move
    std::vector<int> numbers;
    for (const Unit* unit : game().UnitList) numbers.push_back(unit->Number);
    // A pass combines a single pair, and its result stands at the end of the list.
    EXPECT_EQ(numbers, (std::vector<int>{2, 2, 3}));
    // The 30 extra steps from before carry over, so this stretch covers the third pass and its
    // move but stops well short of a fourth, which would combine the two 3s.
    Steps(250);
    numbers.clear();
    for (const Unit* unit : game().UnitList) numbers.push_back(unit->Number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 3}));
}

TEST_F(TimedBoostTest, OffBoostsLeaveTheirTimesAndFillsAlone) {
    Steps(100);
    EXPECT_EQ(times().goldMultipleTimePassed, 0);
    EXPECT_EQ(times().magneticTimePassed, 0);
    EXPECT_EQ(times().gemTimePassed, 0);
    for (const engine::Image* fill : {GoldMultipleManager::Instance->progressImage, MagneticCombiner::Instance->progressImage,
                                      GemGetter::Instance->progressImage}) {
        EXPECT_EQ(fill->fillAmount(), 1.0f);
    }
}

// The app closed mid-boost: the next start goes on from the elapsed time of the last save.
TEST(TimedBoostRestartTest, RunningBoostContinuesFromItsSavedTime) {
    PersistentData saved;
    {
        // The inner scope destroys the first scene before the second is built; only the record
        // read back from the store is carried over.
        MainSceneHarness field;
        field.PauseSpawning();
        Improvement& total = *field.game().TotalImprovement;
        total.Append(GoldBoostItem(100, 60), *field.game().TimedItemStatus, field.game().ItemProfiles);
        for (int i = 0; i < 1000; ++i) field.engine().Frame(STEP);
        CloudManager::SaveToLocal();
        saved.AssignFromJson(engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY));
    }
    EXPECT_NEAR(saved.TimedItemStatus->goldMultipleTimePassed, 20.0f, 0.01f);
    MainSceneHarness restarted({.record = saved});
    restarted.PauseSpawning();
    Game& game = restarted.game();
    ASSERT_TRUE(game.TotalImprovement->goldMultipleEnabled);
    // 20 saved seconds plus 1999 steps make 59.98, just short of 60. The five further steps cover
    // the rounding, whereas a boost begun afresh would still have about 20 seconds to go.
    for (int i = 0; i < 1999; ++i) restarted.engine().Frame(STEP);
    EXPECT_TRUE(game.TotalImprovement->goldMultipleEnabled);
    for (int i = 0; i < 5; ++i) restarted.engine().Frame(STEP);
    EXPECT_FALSE(game.TotalImprovement->goldMultipleEnabled);
}

}  // namespace
}  // namespace game
