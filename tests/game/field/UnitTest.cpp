/*
 * Drives heroes through attacks, drags, drops and merges with pointer events and stepped time.
 * Field pauses spawning and gives the monster so much health that it outlasts the test, so lost
 * health tells how often heroes struck; tests about merging usually remove the monster to keep
 * heroes from dashing off. A drag starts at Grip and moves the hero as far as the pointer moves.
 * Several tests keep a reference to a hero after it has gone back to the pool, to check the state
 * it was left in.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerInput.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/field/UnitHandle.h"
#include "game/field/UnitLook.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

constexpr int64_t LARGE_HEALTH = 1'000'000'000;

// A field with no spawning and a monster that does not die; heroes of number 0 strike for 100.
class Field {
public:
    Field() {
        field.PauseSpawning();
        Game& game = field.game();
        // With the critical rate at 0, each strike takes exactly 100, so damage can be turned back
        // into a number of strikes.
        game.HeroProfiles[0].AttackPower = 100;
        game.TotalImprovement->criticalRate = 0;
        enemy().MaxHealth = LARGE_HEALTH;
        enemy().SetHealth(LARGE_HEALTH);
    }

    Enemy& enemy() { return *EnemyGenerator::Instance->CurrentEnemy; }
    // Where to press on a hero: the middle of its hit area.
    static engine::Vector2 Grip(const Unit& unit) {
        // The transform sits at the hero's feet, and the middle of the hit area is half a unit
        // above them.
        return MainSceneHarness::ToScreen(unit.transform().position() + engine::Vector3{0, 0.5f, 0});
    }
    // Drags a hero so that its drop probe lands in the middle of the target's hit area.
    void DropOn(Unit& dragged, const Unit& target) {
        // The grip is 0.5 above the dragged hero's feet and the release point 0.25 above the
        // target's, so the dragged hero ends 0.25 below the target: next to a target at y -1 it
        // lands at y -1.25.
        field.Drag(Grip(dragged), MainSceneHarness::ToScreen(target.transform().position() + engine::Vector3{0, 0.25f, 0}));
    }

    MainSceneHarness field;
};

class UnitTest : public testing::Test, protected Field {};

TEST_F(UnitTest, DashEndsInAStrikeThatHurtsTheMonsterAndPays) {
    Game& game = field.game();
    const engine::Vector3 standing{1, -2, 0};
    Unit& unit = field.PlaceUnit(0, standing);
    // The wait before an attack comes from the level and the hero's AttackTime, so it is asked for
    // rather than written as a number.
    const float interval = Game::AttackTimeWithUnitLevel(0, unit.AttackTime);
    const int64_t gold = game.Gold();

    // Steps to just before the attack is due and then just past it, which pins the start of the
    // dash to within 0.1 s.
    field.Step(interval - 0.05f);
    EXPECT_EQ(unit.State(), UnitState::Idle);
    field.Step(0.1f);
    EXPECT_EQ(unit.State(), UnitState::Attacking);
    // The dash has begun, but the strike has not landed yet.
    EXPECT_EQ(enemy().Health(), LARGE_HEALTH);

    // AttackSpeed is used here as the length of the dash in seconds: the strike lands halfway, and
    // the second half brings the hero home. The 0.02 s is a margin for the step size.
    field.Step(unit.AttackSpeed * 0.5f + 0.02f);
    EXPECT_EQ(enemy().Health(), LARGE_HEALTH - 100);
    // One strike of 100 pays 25 gold.
    EXPECT_EQ(game.Gold(), gold + 25);
    field.Step(unit.AttackSpeed * 0.5f + 0.02f);
    EXPECT_EQ(unit.State(), UnitState::Idle);
    EXPECT_NEAR(engine::Vector3::Distance(unit.transform().position(), standing), 0, 1e-4);
}

TEST_F(UnitTest, AttackLockedHeroKeepsItsPlaceAndCyclesItsTimer) {
    field.game().HeroProfiles[0].AttackingLock = true;
    Unit& unit = field.PlaceUnit(0, {0, -1, 0});
    // Five seconds in all. The timer has to wrap each time it fills, as it would otherwise climb
    // past AttackTime while the lock holds the attack back.
    for (int i = 0; i < 10; ++i) {
        field.Step(0.5f);
        EXPECT_EQ(unit.State(), UnitState::Idle);
        EXPECT_LT(unit.RemainAttackTime, unit.AttackTime);
    }
    EXPECT_EQ(enemy().Health(), LARGE_HEALTH);
}

TEST_F(UnitTest, HeldHeroDoesNotAttackAndResumesItsTimerOnRelease) {
    Unit& unit = field.PlaceUnit(0, {0, -1, 0});
    field.Step(0.5f);
    const float counted = unit.RemainAttackTime;
    engine::PointerInput& pointer = engine::PointerInput::Instance();
    const engine::Vector2 grip = Grip(unit);
    pointer.PointerDown(grip);
    // Moving the pressed pointer by 30 pixels is what turns the press into a drag.
    pointer.PointerMove(grip + engine::Vector2{30, 0});
    field.Step(3);
    EXPECT_EQ(unit.State(), UnitState::Dragging);
    // Three seconds in the hand add nothing to the timer, and the value counted before is kept.
    EXPECT_FLOAT_EQ(unit.RemainAttackTime, counted);
    EXPECT_EQ(enemy().Health(), LARGE_HEALTH);
    pointer.PointerUp(grip + engine::Vector2{30, 0});
    field.RunFrames(1);
    EXPECT_EQ(unit.State(), UnitState::Idle);
    // 30 pixels are 0.3 units, at 100 pixels to the unit.
    EXPECT_NEAR(unit.transform().position().x, 0.3f, 1e-3);
    EXPECT_EQ(unit.StandingPosition, unit.transform().position());
    // The timer goes on from its old value in the first frame after the release; a restart would
    // leave it below.
    EXPECT_GT(unit.RemainAttackTime, counted);
}

TEST_F(UnitTest, DroppingAHeroOnAnEqualOneCombinesThem) {
    Unit& dragged = field.PlaceUnit(0, {-2, -3, 0});
    Unit& target = field.PlaceUnit(0, {1.5f, -1, 0});
    DropOn(dragged, target);
    ASSERT_EQ(field.game().CurrentUnitCount(), 1);
    const Unit& combined = *field.game().UnitList.front();
    // The Double Up chance is not switched off here, so the result may be a 1 or a 2.
    EXPECT_GE(combined.Number, 1);
    EXPECT_FALSE(dragged.gameObject().activeSelf());
    EXPECT_FALSE(target.gameObject().activeSelf());
    // Midway between where the two stood at the drop.
    const engine::Vector3 dropped = target.transform().position() + engine::Vector3{0, -0.25f, 0};
    // The transforms of returned heroes can still be read, as the pool only deactivates them. With
    // feet at y -1.25 and -1, the merged hero stands at y -1.125.
    EXPECT_NEAR(combined.transform().position().x, (dropped.x + target.transform().position().x) / 2, 1e-3);
    EXPECT_NEAR(combined.StandingPosition.y, (dropped.y + target.transform().position().y) / 2, 1e-3);
}

// Two heroes stand on the same spot, and only one shares the dragged hero's number. Both orders of
// placing them are tried, so the result cannot hang on which of them is found first.
TEST(UnitDropTest, DropFindsTheHeroOfItsOwnNumberAmongOthers) {
    for (const bool ownFirst : {true, false}) {
        Field other;
        MainSceneHarness& fresh = other.field;
        EnemyGenerator::Instance->DestroyCurrentEnemy();
        Unit& dragged = fresh.PlaceUnit(2, {-2, -3, 0});
        Unit* own = nullptr;
        Unit* stranger = nullptr;
        if (ownFirst) {
            own = &fresh.PlaceUnit(2, {1, -1, 0});
            stranger = &fresh.PlaceUnit(5, {1, -1, 0});
        } else {
            stranger = &fresh.PlaceUnit(5, {1, -1, 0});
            own = &fresh.PlaceUnit(2, {1, -1, 0});
        }
        other.DropOn(dragged, *own);
        EXPECT_FALSE(own->gameObject().activeSelf()) << ownFirst;
        EXPECT_TRUE(stranger->gameObject().activeSelf()) << ownFirst;
        // The pair of 2s becomes one hero and the 5 stays, which leaves two.
        EXPECT_EQ(fresh.game().CurrentUnitCount(), 2) << ownFirst;
    }
}

TEST_F(UnitTest, LockedOrHighestHeroesStayWhereTheyAreDropped) {
    Game& game = field.game();
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    const int highest = static_cast<int>(game.HeroProfiles.size()) - 1;
    game.HeroProfiles[3].CombineLock = true;
    // Number 3 is barred by its lock, the highest by having no number above it; both drops must
    // end as a plain move.
    for (const int number : {3, highest}) {
        Unit& dragged = field.PlaceUnit(number, {-2, -3, 0});
        Unit& target = field.PlaceUnit(number, {1, -1, 0});
        DropOn(dragged, target);
        EXPECT_TRUE(dragged.gameObject().activeSelf()) << number;
        EXPECT_TRUE(target.gameObject().activeSelf()) << number;
        // The release point at y -0.75 lies 0.5 above the feet, so the hero stays at y -1.25.
        EXPECT_NEAR(dragged.StandingPosition.y, -1.25f, 1e-3) << number;
        EXPECT_EQ(dragged.State(), UnitState::Idle);
        // Clears both heroes, so that the next number is tested on an empty field.
        game.DeleteUnit(dragged);
        game.DeleteUnit(target);
    }
    EXPECT_EQ(game.CurrentUnitCount(), 0);
}

TEST_F(UnitTest, DragIsPinnedToTheFieldsEdge) {
    Game& game = field.game();
    Unit& unit = field.PlaceUnit(0, {0, -1, 0});
    field.Drag(Grip(unit), {715, 5});  // far past the top right corner
    EXPECT_FLOAT_EQ(unit.transform().position().x, game.UnitAreaRight);
    EXPECT_FLOAT_EQ(unit.transform().position().y, game.UnitAreaTop);
    // The standing place has to be pinned as well, since it is where a hero returns after a dash.
    EXPECT_EQ(unit.StandingPosition, unit.transform().position());
}

// Where the dropped hero comes to rest, relative to an equal hero's feet: anywhere its body lands on
// the other's body merges; beside or below it the hero only moves there.
struct DropCase {
    const char* name;
    engine::Vector3 offset;
    bool merges;
};

class DropAreaTest : public testing::TestWithParam<DropCase> {};

// Places a pair, drops one hero at the offset of the case and expects either one merged hero or
// two separate ones.
TEST_P(DropAreaTest, DropOnAnEqualHerosBodyMerges) {
    const DropCase& c = GetParam();
    Field arena;
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    Unit& dragged = arena.field.PlaceUnit(0, {-2, -3.5f, 0});
    Unit& target = arena.field.PlaceUnit(0, {1, -1, 0});
    const engine::Vector3 rest = target.transform().position() + c.offset;
    // Grip and release point are both 0.5 above the feet, so the feet come to rest exactly at the
    // offset: for Beside, at (1.7, -1).
    arena.field.Drag(Field::Grip(dragged), MainSceneHarness::ToScreen(rest + engine::Vector3{0, 0.5f, 0}));
    EXPECT_EQ(arena.field.game().CurrentUnitCount(), c.merges ? 1 : 2);
    if (!c.merges) {
        EXPECT_FALSE(dragged.m_look->IsShowingMiss()) << "moving a hero onto open ground is no miss";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DropAreaTest,
                         testing::Values(DropCase{"Centre", {0, 0, 0}, true},
                                         DropCase{"NearItsHead", {0, 0.45f, 0}, true},
                                         DropCase{"UpperRight", {0.4f, 0.4f, 0}, true},
                                         DropCase{"LowerLeft", {-0.4f, -0.45f, 0}, true},
                                         DropCase{"Beside", {0.7f, 0, 0}, false},
                                         DropCase{"Below", {0, -0.7f, 0}, false}),
                         [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// Dropping a 0 on a 4 keeps both heroes and starts the miss display, which must be gone, with the
// hero upright, one second later.
TEST_F(UnitTest, ADropOnAHeroItCannotMergeWithShowsTheMiss) {
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    Unit& dragged = field.PlaceUnit(0, {-2, -3.5f, 0});
    Unit& other = field.PlaceUnit(4, {1, -1, 0});
    DropOn(dragged, other);
    EXPECT_EQ(field.game().CurrentUnitCount(), 2);
    EXPECT_TRUE(dragged.m_look->IsShowingMiss());
    field.Step(1);
    EXPECT_FALSE(dragged.m_look->IsShowingMiss());
    EXPECT_FLOAT_EQ(dragged.transform().rotationZ(), 0) << "the wobble settles upright";
}

// Strikes in ten seconds of a hero that is pressed and flicked during every dash, or left alone.
int StrikesInTenSeconds(bool flickEveryDash) {
    Field arena;
    Unit& unit = arena.field.PlaceUnit(0, {0, -1, 0});
    engine::PointerInput& pointer = engine::PointerInput::Instance();
    bool flickedThisDash = false;
    // 600 frames stand for ten seconds at 60 frames a second.
    for (int frame = 0; frame < 600; ++frame) {
        arena.field.RunFrames(1);
        // Leaving the attack arms the next flick, so each dash is touched once, in the first frame
        // in which it is seen.
        if (unit.State() != UnitState::Attacking) {
            flickedThisDash = false;
            continue;
        }
        if (!flickEveryDash || flickedThisDash) continue;
        const engine::Vector2 grip = Field::Grip(unit);
        // The whole gesture runs between two frames, so the hero's state is checked before time
        // moves on.
        pointer.PointerDown(grip);
        pointer.PointerMove(grip + engine::Vector2{0, 120});
        pointer.PointerUp(grip + engine::Vector2{0, 120});
        EXPECT_EQ(unit.State(), UnitState::Attacking) << "a gesture on a dashing hero leaves it dashing";
        flickedThisDash = true;
    }
    // Each strike takes 100, so a loss of 700 health means 7 strikes.
    return static_cast<int>((LARGE_HEALTH - arena.enemy().Health()) / 100);
}

TEST(UnitTouchTest, TouchingADashingHeroNeverChangesHowOftenItStrikes) {
    const int alone = StrikesInTenSeconds(false);
    // Makes sure the hero strikes at all, as two runs without a strike would also be equal.
    EXPECT_GT(alone, 5);
    EXPECT_EQ(StrikesInTenSeconds(true), alone);
}

// The magnet moves a pair while the player holds a third hero of their number and drops it on one of
// them. Every hero must take part in one combine at most: no hero comes back from the pool to combine
// again, and the dropped hero, once returned, is not touched by its own drop.
TEST_F(UnitTest, AHeroBackInThePoolTakesPartInNothing) {
    Game& game = field.game();
    // A Double Up would raise the worth summed below and break its bound without any hero being
    // used twice.
    game.TotalImprovement->fastImprovementRate = 0;
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    Unit& held = field.PlaceUnit(0, {-2, -3, 0});
    field.PlaceUnit(0, {2, -3, 0});
    Unit& target = field.PlaceUnit(0, {1, -1, 0});
    engine::PointerInput& pointer = engine::PointerInput::Instance();
    const engine::Vector2 grip = Grip(held);
    pointer.PointerDown(grip);
    pointer.PointerMove(grip + engine::Vector2{30, 0});
    field.RunFrames(1);
    ASSERT_EQ(held.State(), UnitState::Dragging);
    // Taken while the hero is still on the field, so that its later return must empty the handle.
    const UnitHandle handle = held.Handle();

    UnitGenerator::Instance->MagneticUnits();
    EXPECT_EQ(held.State(), UnitState::Dragging) << "the player's hero is not the magnet's";
    // Read before time is stepped, while the target still stands where it was placed; the magnet
    // will pull it away.
    const engine::Vector2 drop = MainSceneHarness::ToScreen(target.transform().position() + engine::Vector3{0, 0.25f, 0});
    pointer.PointerMove(drop);
    pointer.PointerUp(drop);
    // Long enough for both the drop and the magnet's pull to finish.
    field.Step(0.7f);

    int64_t worth = 0;  // two heroes of one number are worth one of the next
    // Number n counts as 2 to the power n. Three 0s are worth 3, and a merge keeps that: one 1 and
    // one 0 give 2 + 1. Using a hero twice could leave two 1s, worth 4.
    for (const Unit* unit : game.UnitList) worth += int64_t{1} << unit->Number;
    EXPECT_LE(worth, 3) << "a combine made something out of a hero already combined";
    // The dropped hero may also have stayed on the field, and these checks apply only when it was
    // returned.
    if (!game.IsOnField(held)) {
        EXPECT_FALSE(handle) << "a handle of a returned hero is empty";
        EXPECT_FALSE(held.gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
    }
}

TEST_F(UnitTest, ADropCombineLeavesTheReturnedHeroAsThePoolTookIt) {
    Unit& dragged = field.PlaceUnit(0, {-2, -3, 0});
    Unit& target = field.PlaceUnit(0, {1.5f, -1, 0});
    const UnitHandle handle = dragged.Handle();
    DropOn(dragged, target);
    ASSERT_EQ(field.game().CurrentUnitCount(), 1);
    // The handle was taken before the drop, so it must notice by itself that its hero is gone,
    // both as a condition and through Get.
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(dragged.gameObject().GetComponent<engine::BoxCollider2D>()->enabled())
        << "the drop went on writing to a hero that was back in the pool";
}

}  // namespace
}  // namespace game
