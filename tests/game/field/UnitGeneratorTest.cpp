/*
 * Checks how heroes come onto the field by timer and how two of them become one, through a direct
 * combine or the magnet. Field wraps MainSceneHarness and removes the monster. The tests set
 * values in TotalImprovement, step the time, and then read UnitList, the pools and the generator's
 * timer. Tests on the fixture get a new scene each, while the magnet test builds a Field per loop
 * pass for the same effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/GUIController.h"

namespace game {
namespace {

// Counts the fixed steps of the scene; added after the generator, so it counts each step the generator took.
class StepCounter : public engine::Component {
public:
    int steps = 0;

protected:
    // Counting fixed steps rather than frames keeps the spawn test exact, as a frame need not hold
    // exactly one fixed step.
    void FixedUpdate() override { ++steps; }
};

// A field whose monster is gone, so heroes only stand.
class Field {
public:
    // The harness member is fully built before this body runs, so EnemyGenerator::Instance is
    // already set.
    Field() { EnemyGenerator::Instance->DestroyCurrentEnemy(); }

    Game& game() { return field.game(); }
    UnitGenerator& spawner() { return *UnitGenerator::Instance; }
    int CountOfNumber(int number) {
        int count = 0;
        // The comparison is a bool that adds 1 for a match and 0 otherwise.
        for (const Unit* unit : game().UnitList) count += unit->Number == number;
        return count;
    }

    MainSceneHarness field;
};

class UnitGeneratorTest : public testing::Test, protected Field {};

TEST_F(UnitGeneratorTest, SpawnsOnThe151stStepAfterTheLastSpawnAtThreeSeconds) {
    game().TotalImprovement->spawnTime = 3;
    auto& counter = field.scene().CreateObject("StepCounter").AddComponent<StepCounter>();
    // Start the count with the generator's own: wait for a spawn, then count from the step after it.
    field.RunFrames(1);
    while (game().CurrentUnitCount() == 0) field.RunFrames(1);
    // The generator has just restarted its timer with the first spawn, so both counts now begin
    // together.
    counter.steps = 0;
    while (counter.steps < 150) field.RunFrames(1);
    // After 150 steps there is still only the first hero; the very next step brings the second.
    EXPECT_EQ(game().CurrentUnitCount(), 1);
    while (counter.steps < 151) field.RunFrames(1);
    EXPECT_EQ(game().CurrentUnitCount(), 2);
    // Despite its name, RemainGenerateTime starts at 0 after a spawn and grows from there.
    EXPECT_FLOAT_EQ(spawner().RemainGenerateTime(), 0);
}

TEST_F(UnitGeneratorTest, FullFieldHoldsTheTimerUntilAHeroLeaves) {
    game().TotalImprovement->spawnTime = 1;
    game().TotalImprovement->maxUnitCount = 5;
    // Five spawns at one a second fill the field; the extra 0.2 s leaves room for spawns that come
    // just after the full second.
    field.Step(5.2f);
    ASSERT_EQ(game().CurrentUnitCount(), 5);
    // Both the timer and the image it drives are noted, since a full field must freeze them rather
    // than reset them.
    const float held = spawner().RemainGenerateTime();
    const float fill = spawner().ProgressImage->fillAmount();
    field.Step(3);
    EXPECT_EQ(game().CurrentUnitCount(), 5);
    EXPECT_FLOAT_EQ(spawner().RemainGenerateTime(), held);
    EXPECT_FLOAT_EQ(spawner().ProgressImage->fillAmount(), fill);
    EXPECT_EQ(GUIController::Instance->supplyText->text(), "5/5");

    // Two heroes leave and one arrives, so the count goes from 5 to 4 and the timer may run again.
    spawner().CombineUnits(*game().UnitList[0], *game().UnitList[1]);
    EXPECT_EQ(game().CurrentUnitCount(), 4);
    field.Step(0.5f);
    // The timer goes on from the held value instead of starting over, and the image empties as the
    // timer grows.
    EXPECT_GT(spawner().RemainGenerateTime(), held);
    EXPECT_LT(spawner().ProgressImage->fillAmount(), fill);
    field.Step(1);
    EXPECT_EQ(game().CurrentUnitCount(), 5);
    // AddUnit itself knows no limit.
    game().AddUnit();
    EXPECT_EQ(game().CurrentUnitCount(), 6);
}

TEST_F(UnitGeneratorTest, SpawnedHeroJumpsFromThePortalToASpotInTheSpawnArea) {
    // Half a second between spawns and a step of 0.55 s give exactly one hero, caught while it is
    // still on its way.
    game().TotalImprovement->spawnTime = 0.5f;
    field.Step(0.55f);
    ASSERT_EQ(game().CurrentUnitCount(), 1);
    const Unit& unit = *game().UnitList.front();
    EXPECT_EQ(unit.Number, 0);
    EXPECT_EQ(unit.StandingPosition.z, 0);
    EXPECT_EQ(GUIController::Instance->supplyText->text(), "1/5");
    // Keeps a second hero from appearing while the first one finishes its jump.
    game().TotalImprovement->spawnTime = 100;
    field.Step(0.45f);
    // StandingPosition is the goal of the jump; the transform reaches it only when the jump is
    // over.
    EXPECT_NEAR(engine::Vector3::Distance(unit.transform().position(), unit.StandingPosition), 0, 1e-4);
    EXPECT_GE(unit.StandingPosition.x, game().UnitAreaLeft);
    EXPECT_LE(unit.StandingPosition.x, game().UnitAreaRight);
    EXPECT_GE(unit.StandingPosition.y, game().UnitAreaBottom);
    EXPECT_LE(unit.StandingPosition.y, game().UnitAreaTop);
}

TEST_F(UnitGeneratorTest, RebornsRaiseTheSpawnedNumberAndFindTheOnesBelowSilently) {
    // Two rebirths spawn number 8 and seven spawn number 12, so the number does not keep growing
    // by 4 for each rebirth, which would give 28.
    game().rebornCount = 2;
    spawner().GenerateUnit();
    ASSERT_EQ(game().CurrentUnitCount(), 1);
    EXPECT_EQ(game().UnitList.front()->Number, 8);
    // Numbers 0 to 7 were skipped by the spawn of number 8, yet they have to count as found.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(game().HeroProfiles[size_t(i)].Found) << i;
    game().rebornCount = 7;
    spawner().GenerateUnit();
    EXPECT_EQ(game().UnitList.back()->Number, 12);
}

TEST_F(UnitGeneratorTest, CombineGivesTheNextNumberOrADoubleUp) {
    const int highest = static_cast<int>(game().HeroProfiles.size()) - 1;
    struct Case {
        float rate;
        int from;
        int to;
    };
    // At rate 0 a pair of 3s gives a 4, and at rate 100 it gives a 5. The last case has only one
    // number left above the pair, so the Double Up stops at the highest, but its message is still
    // expected.
    for (const Case c : {Case{0, 3, 4}, Case{100, 3, 5}, Case{100, highest - 1, highest}}) {
        game().TotalImprovement->fastImprovementRate = c.rate;
        // Taken before the combine, so that one text borrowed from the pool shows up as one idle
        // text fewer.
        const int texts = ComponentPoolManager::Instance->OutlineTextPool.IdleCount();
        Unit& a = field.PlaceUnit(c.from, {-1, -1, 0});
        Unit& b = field.PlaceUnit(c.from, {1, -2, 0});
        spawner().CombineUnits(a, b);
        ASSERT_EQ(game().CurrentUnitCount(), 1);
        Unit& combined = *game().UnitList.front();
        EXPECT_EQ(combined.Number, c.to) << c.rate << " " << c.from;
        // A Double Up floats its message over the hero.
        EXPECT_EQ(ComponentPoolManager::Instance->OutlineTextPool.IdleCount(), texts - (c.rate == 100 ? 1 : 0));
        // Halfway between (-1, -1) and (1, -2) is (0, -1.5); the hero is placed there at once and
        // also stands there.
        EXPECT_EQ(combined.transform().position(), engine::Vector3(0, -1.5f, 0));
        EXPECT_EQ(combined.StandingPosition, engine::Vector3(0, -1.5f, 0));
        // Empties the field, so that front() in the next pass is again the combined hero.
        game().DeleteUnit(combined);
        field.Step(1.1f);  // the floating text goes back
    }
}

// Rate 0 must never double. At rate 50 about 150 of 300 combines should, and the bounds lie 40 to
// either side, more than four standard deviations (about 8.7 each), so chance alone hardly ever
// fails the test.
TEST_F(UnitGeneratorTest, DoubleUpFollowsItsChance) {
    int doubles = 0;
    for (const float rate : {0.0f, 50.0f}) {
        game().TotalImprovement->fastImprovementRate = rate;
        for (int i = 0; i < 300; ++i) {
            spawner().CombineUnits(field.PlaceUnit(0, {0, -1, 0}), field.PlaceUnit(0, {0, -1, 0}));
            Unit& combined = *game().UnitList.back();
            // Two heroes of number 0 normally give a 1, so a 2 marks a Double Up.
            doubles += combined.Number == 2;
            game().DeleteUnit(combined);
        }
        if (rate == 0) {
            EXPECT_EQ(doubles, 0);
        }
    }
    EXPECT_GT(doubles, 110);
    EXPECT_LT(doubles, 190);
}

// Tries each refusal in turn: a pair of the highest number, a hero with itself, a hero already
// returned to the pool in either position, and two different numbers. None may change the field.
TEST_F(UnitGeneratorTest, CombineRefusesHeroesThatAreNotAPairOnTheField) {
    const int highest = static_cast<int>(game().HeroProfiles.size()) - 1;
    Unit& top1 = field.PlaceUnit(highest, {-1, -1, 0});
    Unit& top2 = field.PlaceUnit(highest, {1, -1, 0});
    spawner().CombineUnits(top1, top2);
    EXPECT_EQ(game().CurrentUnitCount(), 2);

    Unit& single = field.PlaceUnit(1, {0, -2, 0});
    spawner().CombineUnits(single, single);
    Unit& gone = field.PlaceUnit(1, {0, -3, 0});
    game().DeleteUnit(gone);
    spawner().CombineUnits(single, gone);
    spawner().CombineUnits(gone, single);
    // The pool hands out the longest idle hero first, so this placement does not bring the one
    // just deleted back into play.
    Unit& other = field.PlaceUnit(2, {1, -3, 0});
    spawner().CombineUnits(single, other);
    // The four are both top heroes, single and other; gone left through DeleteUnit.
    EXPECT_EQ(game().CurrentUnitCount(), 4);
    EXPECT_TRUE(single.gameObject().activeSelf());
    EXPECT_TRUE(ComponentPoolManager::Instance->UnitPool.Holds(gone));
}

// The 3s are placed first, so a search by list order would take them. The magnet must prefer the
// 1s, and turn to the 3s only when the 1s are locked.
TEST(MagnetTest, MagnetPicksTheFirstUnlockedPairOfTheLowestNumber) {
    for (const bool lockOnes : {false, true}) {
        Field other;
        Game& game = other.game();
        game.HeroProfiles[1].CombineLock = lockOnes;
        // Without a Double Up the result is exactly one number higher, which the counts below rely
        // on.
        game.TotalImprovement->fastImprovementRate = 0;
        Unit& three1 = other.field.PlaceUnit(3, {-2, -1, 0});
        Unit& one1 = other.field.PlaceUnit(1, {-1, -2, 0});
        Unit& three2 = other.field.PlaceUnit(3, {1, -1, 0});
        Unit& one2 = other.field.PlaceUnit(1, {2, -2, 0});
        other.spawner().MagneticUnits();
        Unit& first = lockOnes ? three1 : one1;
        Unit& second = lockOnes ? three2 : one2;
        EXPECT_EQ(first.State(), UnitState::Picked);
        EXPECT_EQ(second.State(), UnitState::Picked);
        // Worked out before time moves on, because both heroes are about to travel and then go
        // back to the pool.
        const engine::Vector3 middle = (first.transform().position() + second.transform().position()) * 0.5f;
        other.field.Step(0.55f);
        // Four heroes less the pair plus the combined one leave three: one 2 and two 3s, or with
        // the lock one 4 and two 1s.
        EXPECT_EQ(game.CurrentUnitCount(), 3) << lockOnes;
        EXPECT_EQ(other.CountOfNumber(lockOnes ? 4 : 2), 1) << lockOnes;
        EXPECT_EQ(other.CountOfNumber(lockOnes ? 1 : 3), 2) << lockOnes;
        EXPECT_NEAR(engine::Vector3::Distance(game.UnitList.back()->transform().position(), middle), 0, 1e-4);
    }
}

TEST_F(UnitGeneratorTest, MagnetWithoutAPairChangesNothing) {
    for (int number = 0; number < 4; ++number) field.PlaceUnit(number, {float(number) - 2, -1, 0});
    spawner().MagneticUnits();
    field.Step(0.6f);
    EXPECT_EQ(game().CurrentUnitCount(), 4);
    for (const Unit* unit : game().UnitList) EXPECT_EQ(unit->State(), UnitState::Idle);
}

TEST_F(UnitGeneratorTest, TwoMagnetsOnOnePairCombineItOnce) {
    field.PauseSpawning();
    field.PlaceUnit(0, {-1, -1, 0});
    field.PlaceUnit(0, {1, -1, 0});
    const int idle = ComponentPoolManager::Instance->UnitPool.IdleCount();
    spawner().MagneticUnits();
    field.Step(0.2f);
    // After 0.2 s the pair is still on its way, so this second call meets heroes that are already
    // picked.
    spawner().MagneticUnits();
    field.Step(0.6f);
    EXPECT_EQ(game().CurrentUnitCount(), 1);
    // Two heroes return to the pool and one is taken for the result: 2 - 1 = 1 more idle than
    // before.
    EXPECT_EQ(ComponentPoolManager::Instance->UnitPool.IdleCount(), idle + 1);
}

}  // namespace
}  // namespace game
