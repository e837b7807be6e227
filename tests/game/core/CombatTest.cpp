/*
 * Checks how a strike turns into damage and gold, how rates and reborns raise both, and how attack
 * time falls with level. Most tests strike a real monster in the main scene through Hit, which
 * measures the outcome as a difference in health and gold. The limits of the number range and the
 * attack times are tested on static functions of Game without a strike. Tables of cases pin down
 * the order of the steps, since each step works on the truncated or multiplied result of the one
 * before.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/GUIController.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/OutlineNumber.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

// Fits into int64_t, whose largest value is about 9.2 times this, and is far above any strike made
// here, so the health lost equals the damage dealt.
constexpr int64_t LARGE_HEALTH = 1'000'000'000'000'000'000;

// One hit of a unit with attack power P on a monster too strong to die.
struct Strike {
    int64_t damage;
    int64_t gold;
};

// Reuses the first hero on the field, so repeated calls in one test strike with the same unit. The
// level is written to profile 0, so that hero must have number 0. A current monster must exist.
Strike Hit(MainSceneHarness& field, int64_t attackPower, int32_t level) {
    Game& game = field.game();
    game.HeroProfiles[0].Level = level;
    if (game.UnitList.empty()) field.PlaceUnit(0, {0, -1, 0});
    Unit& unit = *game.UnitList.front();
    unit.AttackPower = attackPower;
    Enemy& enemy = *EnemyGenerator::Instance->CurrentEnemy;
    enemy.MaxHealth = LARGE_HEALTH;
    // Refilled for each hit, so that the damage can be taken from a known start.
    enemy.SetHealth(LARGE_HEALTH);
    const int64_t goldBefore = game.Gold();
    game.ApplyAttack(unit);
    return {LARGE_HEALTH - enemy.Health(), game.Gold() - goldBefore};
}

// What the floating number says: every digit of what was dealt, however large.
TEST(DamageNumberTest, ShowsTheDamageDealtToTheLastDigit) {
    MainSceneHarness field;
    // A critical hit would deal more than the power, and the test expects the two to be equal.
    field.game().TotalImprovement->criticalRate = 0;
    // The last value is 2^53 + 1, the first whole number a double cannot hold. A detour through
    // floating point on the way to the label would change its last digit.
    for (const int64_t power : {int64_t{1'234}, int64_t{4'720'000'000'000}, int64_t{9'007'199'254'740'993}}) {
        const Strike strike = Hit(field, power, 0);
        const std::string shown = "<color=#ffffff>" + NumberFormat::N0(strike.damage) + "</color>";
        bool found = false;
        // Numbers of earlier hits may still be showing, so all are searched. Children without the
        // component and hidden numbers are passed over.
        for (engine::Transform* child : GUIController::Instance->m_damageNumberBase->children()) {
            const auto* number = child->gameObject().GetComponent<OutlineNumber>();
            if (number && child->gameObject().activeSelf() && number->centerText->text() == shown) found = true;
        }
        EXPECT_EQ(strike.damage, power);
        EXPECT_TRUE(found) << "no number reads " << shown;
    }
}

// Input and expected result of one strike. The bonus and rate fields are percentages: 50 in
// attackPowerBonus multiplies by 1.5. A criticalRate of 0 or 100 takes chance out of the case.
struct DamageCase {
    const char* name;
    int64_t attackPower;
    int32_t level;
    float attackPowerBonus, attackPowerMultiple, criticalRate, criticalDamage;
    int32_t reborns;
    int64_t damage;
};

// Adds nothing to the base; TEST_P needs a class of its own to bind the table to.
class DamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamageTest, StrikeDamageFollowsEveryStep) {
    const DamageCase& c = GetParam();
    MainSceneHarness field;
    Improvement& improvement = *field.game().TotalImprovement;
    improvement.attackPower = c.attackPowerBonus;
    improvement.attackPowerMultiple = c.attackPowerMultiple;
    improvement.criticalRate = c.criticalRate;
    improvement.criticalDamage = c.criticalDamage;
    field.game().rebornCount = c.reborns;
    EXPECT_EQ(Hit(field, c.attackPower, c.level).damage, c.damage);
}

// The first 300 is 100 x (level 2 + 1). Up to three reborns add three times the damage each, so
// one gives 400 and three give 1000; each further one adds a tenth of that, so four give 1100. A
// critical adds 20 percent plus criticalDamage: 10800 x 1.5 = 16200. Fractions are cut off: 7 x
// 1.1 = 7.7 deals 7.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageTest,
    testing::Values(DamageCase{"Plain", 100, 0, 0, 0, 0, 0, 0, 100},
                    DamageCase{"OneReborn", 100, 0, 0, 0, 0, 0, 1, 400},
                    DamageCase{"ThreeReborns", 100, 0, 0, 0, 0, 0, 3, 1000},
                    DamageCase{"FourReborns", 100, 0, 0, 0, 0, 0, 4, 1100},
                    // 300, 450, 900, x10 = 9000, + 0.2 x 9000 = 10800
                    DamageCase{"EveryBonus", 100, 2, 50, 100, 0, 0, 5, 10800},
                    DamageCase{"EveryBonusCritical", 100, 2, 50, 100, 100, 30, 5, 16200},
                    DamageCase{"PercentTruncated", 7, 0, 10, 0, 0, 0, 0, 7},
                    DamageCase{"CriticalBase", 100, 0, 0, 0, 100, 0, 0, 120}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

struct GoldCase {
    const char* name;
    int64_t amount;
    float moreGoldRate, goldMultiple;
    int32_t reborns;
    int64_t gold;
};

class GoldTest : public testing::TestWithParam<GoldCase> {};

// Compares the gain and not the total, so the gold the scene starts with does not matter.
TEST_P(GoldTest, GoldGainFollowsEveryStep) {
    const GoldCase& c = GetParam();
    MainSceneHarness field;
    Game& game = field.game();
    game.TotalImprovement->moreGoldRate = c.moreGoldRate;
    game.TotalImprovement->goldMultiple = c.goldMultiple;
    game.rebornCount = c.reborns;
    const int64_t before = game.Gold();
    game.IncreaseGold(c.amount);
    EXPECT_EQ(game.Gold() - before, c.gold);
}

// Gold follows the same reborn steps as damage: two reborns give 25 x 7 = 175. A rate of 10
// percent on 3 gives 3.3, which is cut to 3. The lambda supplies test names, which must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, GoldTest,
                         testing::Values(GoldCase{"Plain", 25, 0, 0, 0, 25},
                                         // 30, 60, x10 = 600, + 0.4 x 600 = 840
                                         GoldCase{"EveryRate", 25, 20, 100, 5, 840},
                                         GoldCase{"TwoReborns", 25, 0, 0, 2, 175},
                                         GoldCase{"RateTruncated", 3, 10, 0, 0, 3}),
                         [](const testing::TestParamInfo<GoldCase>& info) { return info.param.name; });

TEST(CombatTest, HitPaysAQuarterOfTheCatalogPowerRoundedUp) {
    MainSceneHarness field;
    field.game().TotalImprovement->criticalRate = 100;  // a critical hit pays no more gold
    EXPECT_EQ(Hit(field, 100, 0).gold, 25);
    // 7 / 4 = 1.75 becomes 2. Level 3 raises the damage but not the gold.
    EXPECT_EQ(Hit(field, 7, 3).gold, 2);
    EXPECT_EQ(Hit(field, 1, 0).gold, 1);
}

TEST(CombatTest, HugeHitsAndGainsStopAtTheLargestValueInsteadOfTurningNegative) {
    Improvement improvement;
    improvement.attackPower = 900;
    // Eight times this value already exceeds int64_t, and level 399 alone multiplies by 400.
    const int64_t huge = int64_t{1} << 60;
    EXPECT_EQ(Game::StrikeDamage(huge, 399, improvement, 10), INT64_MAX);
    // 500 percent more gives six times 2^60, which still fits; the reborn steps then pass the
    // limit.
    improvement.moreGoldRate = 500;
    EXPECT_EQ(Game::GoldWithRates(huge, improvement, 10), INT64_MAX);
    EXPECT_EQ(Game::CriticalDamage(INT64_MAX - 5, improvement), INT64_MAX);

    MainSceneHarness harness;
    // Here the gain itself is small and the sum with the gold in hand is what would overflow.
    harness.game().SetGold(INT64_MAX - 10);
    harness.game().IncreaseGold(1000);
    EXPECT_EQ(harness.game().Gold(), INT64_MAX);
}

TEST(CombatTest, CriticalHitsFollowTheRate) {
    MainSceneHarness field;
    Improvement& improvement = *field.game().TotalImprovement;
    int critical = 0;
    improvement.criticalRate = 0;
    // 120 is a critical hit of 100 at the base bonus, so the comparison adds one for each
    // critical.
    for (int i = 0; i < 200; ++i) critical += Hit(field, 100, 0).damage == 120;
    EXPECT_EQ(critical, 0);
    improvement.criticalRate = 50;
    // Half of 400 is 200 with a standard deviation of 10. The bounds lie six deviations away, so
    // chance practically cannot fail the test.
    for (int i = 0; i < 400; ++i) critical += Hit(field, 100, 0).damage == 120;
    EXPECT_GT(critical, 140);
    EXPECT_LT(critical, 260);
}

TEST(CombatTest, StrikeWithoutMonsterDoesNothing) {
    MainSceneHarness field;
    Game& game = field.game();
    Unit& unit = field.PlaceUnit(0, {0, -1, 0});
    // Removed after the hero is placed, so the strike meets a field with a hero but no monster.
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    const int64_t gold = game.Gold();
    game.ApplyAttack(unit);
    EXPECT_EQ(game.Gold(), gold);
}

TEST(CombatTest, AttackTimeShrinksWithLevelDownToTheMinimum) {
    EXPECT_FLOAT_EQ(Game::AttackTimeWithUnitLevel(0, 1.0f), 1.0f);
    // Level 100 takes off a quarter. At that pace level 400 would reach zero, so the minimum must
    // hold there; the last case shows that it also lifts a base time that starts below it.
    EXPECT_FLOAT_EQ(Game::AttackTimeWithUnitLevel(100, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(Game::AttackTimeWithUnitLevel(400, 1.0f), Game::MIN_ATTACK_TIME);
    EXPECT_FLOAT_EQ(Game::AttackTimeWithUnitLevel(1000, 1.0f), Game::MIN_ATTACK_TIME);
    EXPECT_FLOAT_EQ(Game::AttackTimeWithUnitLevel(0, 0.05f), Game::MIN_ATTACK_TIME);
}

}  // namespace
}  // namespace game
