/*
 * Drives the hero panel in a running main scene and checks that its two lock switches reach the
 * hero profiles and, through them, the heroes on the field. The fixture first quiets the game, so
 * that the heroes a test places are the ones it counts. The tests then open the panel for a hero
 * number, press a switch, close the panel and let game time pass. Each lock is also taken off
 * again, to show that the same actions then succeed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/NewCollectionPanel.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/ToastManager.h"

namespace game {
namespace {

// Every hero found, so placing heroes opens no panel; no spawning; no Double Up.
class CollectionPanelTest : public testing::Test {
protected:
    CollectionPanelTest() {
        field.PauseSpawning();
        for (HeroProfile& hero : game().HeroProfiles) hero.Found = true;
        game().TotalImprovement->fastImprovementRate = -1;
        game().TotalImprovement->criticalRate = 0;
    }

    Game& game() { return field.game(); }
    NewCollectionPanel& panel() { return *NewCollectionPanel::Instance; }
    void Open(int number) { panel().OpenNewCollectionPanel(game().HeroProfiles[size_t(number)], "Title", false); }
    int CountOf(int number) {
        int count = 0;
        // The comparison adds 1 or 0, so this counts the units of that number now on the field.
        for (const Unit* unit : game().UnitList) count += unit->Number == number;
        return count;
    }
    // Where a drag picks a hero up: half a unit above its position, turned into screen
    // coordinates.
    static engine::Vector2 Grip(const Unit& unit) {
        return MainSceneHarness::ToScreen(unit.transform().position() + engine::Vector3{0, 0.5f, 0});
    }

    MainSceneHarness field;
};

TEST_F(CollectionPanelTest, ShowsTheHeroAndItsSwitches) {
    HeroProfile& hero = game().HeroProfiles[4];
    // Set in the profile before opening, because the switch is expected to take its state from
    // there when the panel opens.
    hero.AttackingLock = true;
    Open(4);
    ASSERT_TRUE(panel().IsOpen());
    EXPECT_EQ(panel().m_title->text(), "Title");
    EXPECT_EQ(panel().m_unitName->text(), LanguageManager::Instance->Get(hero.Name));
    EXPECT_EQ(panel().m_unitDescription->text(), "\"" + LanguageManager::Instance->Get(hero.Description) + "\"");
    EXPECT_EQ(panel().m_healthText->text(), NumberFormat::N0(hero.Health));
    EXPECT_EQ(panel().m_attackPowerText->text(), NumberFormat::N0(hero.AttackPower));
    EXPECT_TRUE(panel().AttackingLockToggle->isOn());
    EXPECT_FALSE(panel().CombineLockToggle->isOn());

    // Showing another hero moves the switches to its flags without touching the first hero's.
    game().HeroProfiles[6].CombineLock = true;
    // The panel is still open for hero 4, so this covers a change of hero without a close in
    // between.
    Open(6);
    EXPECT_FALSE(panel().AttackingLockToggle->isOn());
    EXPECT_TRUE(panel().CombineLockToggle->isOn());
    EXPECT_TRUE(hero.AttackingLock);
    EXPECT_FALSE(hero.CombineLock);
    EXPECT_FALSE(game().HeroProfiles[6].AttackingLock);

    panel().CloseNewCollectionPanel();
    EXPECT_FALSE(panel().IsOpen());
}

// The combine switch keeps heroes of that number out of drops, the magnet and the batch combine from then on.
TEST_F(CollectionPanelTest, CombineLockHoldsForEveryKindOfCombining) {
    // With no enemy to fight, the Idle state checked below depends on the magnet alone.
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    game().SetGem(100);
    Unit& first = field.PlaceUnit(2, {-1, -2, 0});
    Unit& second = field.PlaceUnit(2, {1, -2, 0});
    Open(2);
    panel().CombineLockToggle->Press();
    EXPECT_TRUE(game().HeroProfiles[2].CombineLock);
    panel().CloseNewCollectionPanel();

    // Drops one hero on another of the same number, which must leave both in place while the lock
    // is on.
    field.Drag(Grip(first), MainSceneHarness::ToScreen(second.transform().position() + engine::Vector3{0, 0.25f, 0}));
    EXPECT_EQ(CountOf(2), 2);
    UnitGenerator::Instance->MagneticUnits();
    EXPECT_EQ(first.State(), UnitState::Idle);
    game().StartRoutine(game().DoBatchCombine());
    // Read with no step in between, so the routine must give up and show its message as soon as it
    // starts, without spending gems.
    EXPECT_EQ(game().Gem(), 100);
    EXPECT_EQ(ToastManager::Instance->toastText->text(), "No Combinable heroes. Item using stopped.");
    // A second of play gives a combine begun by one of the three attempts time to show up in the
    // count.
    field.Step(1);
    EXPECT_EQ(CountOf(2), 2);

    Open(2);
    panel().CombineLockToggle->Press();
    panel().CloseNewCollectionPanel();
    // The same call that did nothing under the lock now turns two heroes of number 2 into one of
    // number 3.
    UnitGenerator::Instance->MagneticUnits();
    field.Step(0.6f);
    EXPECT_EQ(CountOf(2), 0);
    EXPECT_EQ(CountOf(3), 1);
}

TEST_F(CollectionPanelTest, AttackLockStopsEveryHeroOfThatNumberAtOnce) {
    Enemy& enemy = *EnemyGenerator::Instance->CurrentEnemy;
    // Far more health than two heroes can take in the seconds played, so the enemy outlives the
    // test and the reference to it stays good.
    enemy.MaxHealth = 1'000'000'000;
    enemy.SetHealth(enemy.MaxHealth);
    const Unit& locked = field.PlaceUnit(1, {-1, -2, 0});
    // Both heroes have number 1, so the single switch pressed below has to stop the two of them.
    const Unit& other = field.PlaceUnit(1, {1, -2, 0});
    Open(1);
    panel().AttackingLockToggle->Press();
    panel().CloseNewCollectionPanel();
    field.Step(3);
    EXPECT_EQ(enemy.Health(), enemy.MaxHealth);
    EXPECT_EQ(locked.State(), UnitState::Idle);
    EXPECT_EQ(other.State(), UnitState::Idle);

    Open(1);
    panel().AttackingLockToggle->Press();
    EXPECT_FALSE(game().HeroProfiles[1].AttackingLock);
    panel().CloseNewCollectionPanel();
    // As long as the locked wait above, so the lost health comes from the lock being off.
    field.Step(3);
    EXPECT_LT(enemy.Health(), enemy.MaxHealth);
}

}  // namespace
}  // namespace game
