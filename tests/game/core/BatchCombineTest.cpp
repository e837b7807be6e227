/*
 * Runs the batch combine of heroes, and the magnet that competes with it, in a real main scene and
 * checks payment, timing and the state heroes are left in. A test places heroes, starts a combine,
 * advances time in fixed frames and then reads gems, the unit list and unit states. A batch
 * chooses its pairs, pays and picks the first pair as soon as it starts, so several checks come
 * before the first frame. The pairs then move for half a second before they combine, and tests
 * interfere within that time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/ToastManager.h"

namespace game {
namespace {

// Half of the 0.02 seconds between two pairs of a batch, so a test can look at the frame in
// between.
constexpr float FRAME = 0.01f;

// A picked hero cannot be dragged, so tests check this together with the Idle state: a hero that
// is Idle but has its collider off would still be stuck.
bool Draggable(const Unit& unit) { return unit.gameObject().GetComponent<engine::BoxCollider2D>()->enabled(); }

// A field without a monster (heroes only stand), no spawning, no Double Up, every hero found (no
// announcements) and 100 gems.
class BatchCombineTest : public testing::Test {
protected:
    BatchCombineTest() {
        // Spawned heroes would upset the exact counts and could form pairs of their own.
        field.PauseSpawning();
        EnemyGenerator::Instance->DestroyCurrentEnemy();
        for (HeroProfile& hero : game().HeroProfiles) hero.Found = true;
        game().TotalImprovement->fastImprovementRate = -1;
        game().SetGem(100);
    }

    Game& game() { return field.game(); }
    // Puts heroes in a row 0.8 apart and returns them in the order of the numbers. The step is
    // added before use, so the first stands at x = -1.7 and the second at -0.9. Each call starts
    // at the left again, so heroes of a second call stand on those of the first.
    std::vector<Unit*> Place(const std::vector<int>& numbers) {
        std::vector<Unit*> placed;
        float x = -2.5f;
        for (int number : numbers) placed.push_back(&field.PlaceUnit(number, {x += 0.8f, -2, 0}));
        return placed;
    }
    // Skips the confirmation dialog. The routine runs up to its first wait within this call, which
    // is why gems, toast and picked heroes can be checked right after it.
    void StartBatch() { game().StartRoutine(game().DoBatchCombine()); }
    // Advances in whole frames. The float sum can round to one frame more than the quotient, so
    // waits should keep some distance from the moment under test.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) field.engine().Frame(FRAME);
    }
    int CountOf(int number) {
        int count = 0;
        for (const Unit* unit : game().UnitList) count += unit->Number == number;
        return count;
    }
    // Reads the label only while the panel is showing, so text left from an earlier toast does not
    // count as a message.
    std::string Toast() {
        ToastManager& toast = *ToastManager::Instance;
        return toast.toastPanel->activeSelf() ? toast.toastText->text() : "";
    }

    MainSceneHarness field;
};

TEST_F(BatchCombineTest, PriceStepsWithTheStage) {
    // Both sides of each step are listed: index 29 still costs 10 and index 30 costs 20. Index 140
    // shows that the price stays at 50 after the last step at 90.
    const std::vector<std::pair<int, int>> prices{{0, 10},  {29, 10}, {30, 20}, {49, 20}, {50, 30},
                                                  {69, 30}, {70, 40}, {89, 40}, {90, 50}, {140, 50}};
    for (const auto& [stage, price] : prices) {
        EnemyGenerator::Instance->CurrentEnemyNumber = stage;
        EXPECT_EQ(game().BatchCombinePrice(), price) << "stage index " << stage;
    }
}

TEST_F(BatchCombineTest, ConfirmationNamesThePriceAndYesCombines) {
    // Index 30 is the first that costs 20, so the price in the text and the payment, 100 - 20 =
    // 80, differ from the lowest price.
    EnemyGenerator::Instance->CurrentEnemyNumber = 30;
    Place({1, 1});
    game().BatchCombine();
    ConfirmationDialog& dialog = *ConfirmationDialog::Instance;
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.titleText->text(), "Batch Combining");
    EXPECT_EQ(dialog.messageText->text(),
              "By using <color=red>20 Gems,</color> All combinable heroes will be combined.\n"
              "<color=yellow>(Except Locked Heroes)</color>\nWould you continue?");
    dialog.yesButton->Click();
    EXPECT_EQ(game().Gem(), 80);
    // Longer than the half second a pair moves, so the combine is done.
    Run(0.6f);
    EXPECT_EQ(CountOf(2), 1);
    EXPECT_EQ(game().CurrentUnitCount(), 1);
}

TEST_F(BatchCombineTest, NineGemsAreNotEnough) {
    // One less than the lowest price.
    game().SetGem(9);
    Place({0, 0});
    StartBatch();
    EXPECT_EQ(Toast(), "<color=#ffff00>Not enough Gems</color>");
    Run(1);
    EXPECT_EQ(game().Gem(), 9);
    EXPECT_EQ(CountOf(0), 2);
    // A flag left set would turn away every later batch, as a batch does nothing while another one
    // runs.
    EXPECT_FALSE(game().batchCombining);
}

TEST_F(BatchCombineTest, PairsCombineOneAfterAnotherForOnePayment) {
    // Indices 0 to 2 are the 2s and 3 to 4 the 5s: two full pairs and one hero left over.
    const std::vector<Unit*> heroes = Place({2, 2, 2, 5, 5});
    StartBatch();
    EXPECT_EQ(game().Gem(), 90);
    EXPECT_TRUE(game().batchCombining);
    // Taken before the first frame, so the two single frames below count towards the measured
    // times.
    const double start = engine::Time::TimeSinceStart();
    // The first pair is picked at once, the second 0.02 seconds later.
    EXPECT_EQ(heroes[0]->State(), UnitState::Picked);
    EXPECT_EQ(heroes[1]->State(), UnitState::Picked);
    field.engine().Frame(FRAME);
    // Only 0.01 seconds have passed, so the second pair is not due yet.
    EXPECT_EQ(heroes[3]->State(), UnitState::Idle);
    field.engine().Frame(FRAME);
    EXPECT_EQ(heroes[3]->State(), UnitState::Picked);
    EXPECT_EQ(heroes[4]->State(), UnitState::Picked);
    // Negative means still on the field. The loop stores the first frame at which a hero of each
    // pair is gone.
    double twos = -1, fives = -1;
    while (engine::Time::TimeSinceStart() - start < 1.2) {
        field.engine().Frame(FRAME);
        const double now = engine::Time::TimeSinceStart() - start;
        if (twos < 0 && !game().IsOnField(*heroes[0])) twos = now;
        if (fives < 0 && !game().IsOnField(*heroes[3])) fives = now;
    }
    // The tolerance is one and a half frames, since a combine can only be seen at a frame's end.
    EXPECT_NEAR(twos, 0.5, 0.015);
    EXPECT_GT(fives, twos);
    // The start delay carries over to the end: the second pair follows by at most 0.02 seconds,
    // with a little room for rounding.
    EXPECT_LE(fives - twos, 0.02 + 1e-4);
    for (int gone : {0, 1, 3, 4}) EXPECT_FALSE(game().IsOnField(*heroes[size_t(gone)])) << gone;
    EXPECT_EQ(CountOf(3), 1);
    EXPECT_EQ(CountOf(6), 1);
    // The third 2 was never picked.
    ASSERT_TRUE(game().IsOnField(*heroes[2]));
    EXPECT_EQ(heroes[2]->State(), UnitState::Idle);
    EXPECT_TRUE(Draggable(*heroes[2]));
    EXPECT_EQ(game().Gem(), 90);
}

TEST_F(BatchCombineTest, BatchRunsUntilASecondAfterItsLastPair) {
    Place({0, 0, 1, 1});
    StartBatch();
    Run(1.0f);
    EXPECT_TRUE(game().batchCombining);
    Run(0.07f);
    EXPECT_FALSE(game().batchCombining);
}

TEST_F(BatchCombineTest, SecondBatchWhileOneRunsPaysNothing) {
    Place({0, 0});
    StartBatch();
    ASSERT_EQ(game().Gem(), 90);
    // Placed after the running batch chose its pairs. They must stay Idle, which shows that
    // neither that batch nor the refused one takes them.
    const std::vector<Unit*> later = Place({3, 3});
    const std::string toast = Toast();
    StartBatch();
    EXPECT_EQ(game().Gem(), 90);
    EXPECT_EQ(Toast(), toast);
    // Past the second that the batch waits after its only pair, so the next one may start.
    Run(1.2f);
    EXPECT_EQ(CountOf(1), 1);
    EXPECT_EQ(CountOf(3), 2);
    for (const Unit* unit : later) EXPECT_EQ(unit->State(), UnitState::Idle);
    // Once it has finished, the next batch runs.
    StartBatch();
    EXPECT_EQ(game().Gem(), 80);
}

TEST_F(BatchCombineTest, LockedAndHighestHeroesAreLeftOut) {
    // The last profile has no next number to combine into.
    const int highest = static_cast<int>(game().HeroProfiles.size()) - 1;
    game().HeroProfiles[1].CombineLock = true;
    Place({1, 1, highest, highest});
    StartBatch();
    EXPECT_EQ(Toast(), "No Combinable heroes. Item using stopped.");
    EXPECT_EQ(game().Gem(), 100);

    // With one combinable pair present the batch pays, yet still passes over the locked and the
    // highest pair.
    Place({4, 4});
    StartBatch();
    EXPECT_EQ(game().Gem(), 90);
    Run(0.6f);
    EXPECT_EQ(CountOf(1), 2);
    EXPECT_EQ(CountOf(highest), 2);
    EXPECT_EQ(CountOf(4), 0);
    EXPECT_EQ(CountOf(5), 1);
    for (const Unit* unit : game().UnitList) EXPECT_EQ(unit->State(), UnitState::Idle);
}

// Two automatic combines asked for the same pair within one move combine it once, pay at most once
// and leave the new hero free.
TEST_F(BatchCombineTest, TwoAutomaticCombinesOnOnePairCombineItOnce) {
    const auto batch = [this] { StartBatch(); };
    const auto magnet = [] { UnitGenerator::Instance->MagneticUnits(); };
    // Whoever comes first takes the pair. A batch that comes second finds no pair and keeps the
    // gems at 100; one that comes first has paid 10 already.
    const struct {
        const char* name;
        std::function<void()> first, second;
        int64_t gemsLeft;
    } cases[] = {
        {"batch, then magnet", batch, magnet, 90},
        {"magnet, then batch", magnet, batch, 100},
        {"magnet twice", magnet, magnet, 100},
    };
    for (const auto& c : cases) {
        game().SetGem(100);
        // Read before placing. With 500 idle units, two are taken, two come back and one becomes
        // the new hero, which leaves 499, or idle - 1. A pair combined twice, or a unit returned
        // twice, would give another number.
        const int idle = ComponentPoolManager::Instance->UnitPool.IdleCount();
        Place({0, 0});
        c.first();
        c.second();
        // Also lets the batch flag clear, so that the next case does not meet a batch still
        // running.
        Run(1.2f);
        EXPECT_EQ(game().CurrentUnitCount(), 1) << c.name;
        EXPECT_EQ(CountOf(1), 1) << c.name;
        EXPECT_EQ(game().Gem(), c.gemsLeft) << c.name;
        EXPECT_EQ(ComponentPoolManager::Instance->UnitPool.IdleCount(), idle - 1) << c.name;
        EXPECT_EQ(game().UnitList.front()->State(), UnitState::Idle) << c.name;
        EXPECT_TRUE(Draggable(*game().UnitList.front())) << c.name;
        // Empties the field, as each case expects exactly one hero at its end.
        game().DeleteUnit(*game().UnitList.front());
    }
}

// The magnet once left heroes picked (no drag, no attacks) for good: a pair of the highest number,
// which no combine takes, and a hero whose partner was taken away during the move.
TEST_F(BatchCombineTest, MagnetLeavesNoHeroPicked) {
    const int highest = static_cast<int>(game().HeroProfiles.size()) - 1;
    const std::vector<Unit*> top = Place({highest, highest});
    UnitGenerator::Instance->MagneticUnits();
    Run(0.6f);
    for (const Unit* unit : top) {
        EXPECT_EQ(unit->State(), UnitState::Idle);
        EXPECT_TRUE(Draggable(*unit));
    }

    const std::vector<Unit*> pair = Place({0, 0});
    UnitGenerator::Instance->MagneticUnits();
    // Stops in the middle of the half-second move. The assertion below proves that the partner is
    // deleted while the pair is still picked.
    Run(0.2f);
    ASSERT_EQ(pair[0]->State(), UnitState::Picked);
    game().DeleteUnit(*pair[1]);
    Run(0.5f);
    ASSERT_TRUE(game().IsOnField(*pair[0]));
    EXPECT_EQ(pair[0]->State(), UnitState::Idle);
    EXPECT_TRUE(Draggable(*pair[0]));
    // The hero stays where the broken-off move left it, and its standing place is set to that
    // spot.
    EXPECT_EQ(pair[0]->StandingPosition, pair[0]->transform().position());
}

TEST_F(BatchCombineTest, PairPickedByTheMagnetFirstIsNotPaidFor) {
    Place({0, 0});
    UnitGenerator::Instance->MagneticUnits();
    // In the same frame, so only the picked state tells the batch that this pair is taken.
    StartBatch();
    EXPECT_EQ(Toast(), "No Combinable heroes. Item using stopped.");
    EXPECT_EQ(game().Gem(), 100);
    Run(0.6f);
    EXPECT_EQ(CountOf(1), 1);
}

// A hero of a moving pair combined elsewhere (by a drop or the magnet) leaves its partner free, not waiting.
TEST_F(BatchCombineTest, PartnerTakenAwayMidMoveLeavesTheOtherFree) {
    const std::vector<Unit*> heroes = Place({0, 0, 0});
    StartBatch();
    Run(0.2f);
    ASSERT_EQ(heroes[1]->State(), UnitState::Picked);
    // Takes hero 0 out of the moving pair and joins it with the idle third hero, which leaves hero
    // 1 without a partner.
    UnitGenerator::Instance->CombineUnits(*heroes[0], *heroes[2]);
    Run(0.5f);
    ASSERT_TRUE(game().IsOnField(*heroes[1]));
    EXPECT_EQ(heroes[1]->State(), UnitState::Idle);
    EXPECT_TRUE(Draggable(*heroes[1]));
    EXPECT_EQ(heroes[1]->StandingPosition, heroes[1]->transform().position());
    EXPECT_EQ(CountOf(1), 1);
    // The payment is not returned when a pair breaks up.
    EXPECT_EQ(game().Gem(), 90);
}

// A hero of a later pair that is gone before its turn is not moved; its partner is not picked either.
TEST_F(BatchCombineTest, PairWhoseHeroLeftBeforeItsTurnIsSkipped) {
    const std::vector<Unit*> heroes = Place({0, 0, 4, 4});
    StartBatch();
    // No frame has run yet, so the second pair is chosen but not picked.
    game().DeleteUnit(*heroes[2]);
    Run(0.7f);
    EXPECT_EQ(CountOf(1), 1);
    ASSERT_TRUE(game().IsOnField(*heroes[3]));
    EXPECT_EQ(heroes[3]->State(), UnitState::Idle);
    EXPECT_TRUE(Draggable(*heroes[3]));
}

}  // namespace
}  // namespace game
