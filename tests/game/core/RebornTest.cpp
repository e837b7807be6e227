/*
 * Checks what a reborn resets, what it keeps and how its screen, confirmation and fade behave. The
 * fixture fills nearly all state with values unlike those of a new run, so that anything left over
 * shows up. Confirming starts a fade; the old run goes on beneath it until the delay has passed,
 * then everything is reset and stored at once. Tests therefore confirm, step the scene past the
 * delay and compare the live game, the shop rows and the stored record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/field/Unit.h"
#include "game/save/CloudManager.h"
#include "game/stages/DPSManager.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/BackClosable.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/ToastManager.h"

namespace game {
namespace {

// A run far along at the last stage: rich, levelled, locked, boosted, with heroes on the field and
// items bought and waiting; spawning paused so that counts stay put.
class RebornTest : public testing::Test {
protected:
    RebornTest() {
        field.PauseSpawning();
        Game& g = game();
        g.SetGold(5'000'000'000);
        g.SetGem(77);
        for (HeroProfile& hero : g.HeroProfiles) {
            hero.Found = true;
            hero.Level = 30;
            hero.AttackingLock = true;
            hero.CombineLock = true;
        }
        for (MonsterProfile& monster : g.MonsterProfiles) monster.Found = true;
        for (ItemProfile& item : g.ItemProfiles) {
            item.Level = 3;
            // An hour ahead, so each item is still waiting when the reborn happens.
            item.NextActivateTime = UtcNow() + std::chrono::hours(1);
        }
        Improvement& total = *g.TotalImprovement;
        total.attackPower = 250;
        total.maxUnitCount = 40;
        total.spawnTime = 2;
        total.goldMultipleEnabled = true;
        total.goldMultiple = 100;
        total.goldMultipleTime = 60;
        total.magneticTimeEnabled = true;
        g.TimedItemStatus->goldMultipleTimePassed = 12;
        g.TimedItemStatus->gemTimePassed = 30;
        // Numbers 0 to 5 from x = -2 to x = 2.
        for (int i = 0; i < 6; ++i) field.PlaceUnit(i, {-2.0f + 0.8f * static_cast<float>(i), -2, 0});
        EnemyGenerator& enemies = *EnemyGenerator::Instance;
        // The old monster goes first, so that the one of the last stage is the only one.
        enemies.DestroyCurrentEnemy();
        enemies.GenerateEnemy(static_cast<int32_t>(g.MonsterProfiles.size()) - 1);
    }

    Game& game() { return field.game(); }
    // Goes the player's way, through the dialog. A failed ASSERT leaves only this helper and not
    // the calling test, which then goes on.
    void ConfirmReborn() {
        game().RebornClicked();
        ConfirmationDialog& dialog = *ConfirmationDialog::Instance;
        ASSERT_TRUE(dialog.IsShown());
        dialog.okButton->Click();
    }
    void Reborn() {
        ConfirmReborn();
        // A little past the delay, so that the reset has run when this returns.
        field.Step(Game::REBORN_DELAY_SECONDS + 0.05f);
    }
    // Parses the stored JSON into a new record, so tests see what was written and not the game's
    // live objects.
    static PersistentData Stored() {
        PersistentData record;
        record.AssignFromJson(engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY));
        return record;
    }
    int FoundHeroes() {
        int found = 0;
        for (const HeroProfile& hero : game().HeroProfiles) found += hero.Found;
        return found;
    }

    MainSceneHarness field;
};

TEST_F(RebornTest, ConfirmationAsksInTheGamesWords) {
    game().RebornClicked();
    const ConfirmationDialog& dialog = *ConfirmationDialog::Instance;
    EXPECT_EQ(dialog.titleText->text(), "REBORN");
    EXPECT_EQ(dialog.messageText->text(), "Once you are REBORN, you cannot go back. Do you really want to REBORN?");
    EXPECT_TRUE(dialog.cancelButton->gameObject().activeSelf());
    dialog.cancelButton->Click();
    // Longer than the fade and reset would take, so a cancel that still started them would be
    // noticed.
    field.Step(3);
    EXPECT_EQ(game().rebornCount, 0);
}

TEST_F(RebornTest, FirstRebornStartsANewRunAndKeepsTheGems) {
    // Opened first, so that the reset has a screen to close.
    game().OpenRebornUI();
    ConfirmReborn();
    // The old run goes on under the fade until the reset.
    field.Step(1.0f);
    ASSERT_TRUE(game().fadePanel->gameObject().activeSelf());
    // After one second the fade is about halfway. The wide bounds allow for the exact frame.
    EXPECT_GT(game().fadePanel->color.a, 0.3f);
    EXPECT_LT(game().fadePanel->color.a, 0.9f);
    EXPECT_EQ(game().rebornCount, 0);
    EXPECT_EQ(game().CurrentUnitCount(), 6);
    // 2.15 seconds in all, which is past the reset.
    field.Step(1.15f);

    Game& g = game();
    EXPECT_EQ(g.rebornCount, 1);
    EXPECT_EQ(g.rebornPoint, 200);
    EXPECT_EQ(g.Gold(), 2000);
    EXPECT_EQ(g.Gem(), 77);
    EXPECT_EQ(g.CurrentUnitCount(), 0);
    // Heroes 0 to 3 stay found after the first reborn, although the fixture had found all of them.
    EXPECT_EQ(FoundHeroes(), 4);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(g.HeroProfiles[i].Found) << i;
    for (const HeroProfile& hero : g.HeroProfiles) {
        EXPECT_EQ(hero.Level, 0);
        EXPECT_FALSE(hero.AttackingLock);
        EXPECT_FALSE(hero.CombineLock);
    }
    EXPECT_EQ(EnemyGenerator::Instance->CurrentEnemyNumber, 0);
    EXPECT_TRUE(g.MonsterProfiles[0].Found);
    EXPECT_FALSE(g.MonsterProfiles[1].Found);
    for (const ItemProfile& item : g.ItemProfiles) {
        EXPECT_EQ(item.Level, 0);
        // Not in the future, so no item has to wait.
        EXPECT_LE(item.NextActivateTime, UtcNow());
    }
    const Improvement& total = *g.TotalImprovement;
    EXPECT_EQ(total.attackPower, 0);
    EXPECT_FALSE(total.goldMultipleEnabled);
    EXPECT_EQ(total.goldMultiple, 0);
    EXPECT_FALSE(total.magneticTimeEnabled);
    // The starting values; the fixture had set 2 and 40.
    EXPECT_EQ(total.spawnTime, 7);
    EXPECT_EQ(total.maxUnitCount, 5);
    EXPECT_EQ(g.TimedItemStatus->goldMultipleTimePassed, 0);
    EXPECT_EQ(g.TimedItemStatus->gemTimePassed, 0);
    EXPECT_FALSE(g.rebornUI->activeSelf());
    EXPECT_FALSE(g.rebornFire->activeSelf());
    EXPECT_FALSE(g.fadePanel->gameObject().activeSelf());
    EXPECT_FALSE(EnemyGenerator::Instance->rebornButton->activeSelf());
    EXPECT_EQ(DPSManager::Instance->dpsText->text(), "0.0");

    // Stored at once, and the stored record shares nothing with the old run.
    const PersistentData stored = Stored();
    EXPECT_EQ(stored.RebornCount, 1);
    EXPECT_EQ(stored.Gold, 2000);
    EXPECT_EQ(stored.Gem, 77);
    EXPECT_EQ(stored.EnemyNumber, 0);
    EXPECT_TRUE(stored.UnitData.empty());
    EXPECT_EQ(stored.TotalImprovement->attackPower, 0);
    EXPECT_EQ(stored.TimedItemStatus->gemTimePassed, 0);
}

// Every shop row back at level 0 with its level-0 price; hero rows locked but for the heroes kept; an
// item that was waiting out its time gap can be bought at once.
TEST_F(RebornTest, ShopRowsStartOverAndNothingWaits) {
    ShopManager& shops = *ShopManager::Instance;
    const UtcTime later = UtcNow() + std::chrono::hours(1);
    // Index of the first item with a time gap, or -1 while none is found.
    int waiting = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(game().ItemProfiles.size()); ++i) {
        // The rows keep their own level and time, so they are set apart from the profiles the
        // fixture changed.
        ShopItem& row = *shops.GetShopItemByIndex(i);
        row.SetLevel(3, game().ItemProfiles[size_t(i)].MaxLevel);
        row.SetNextActivateTime(later);
        if (game().ItemProfiles[size_t(i)].TimeGapToBuy > 0 && waiting < 0) waiting = i;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(game().HeroProfiles.size()); ++i) {
        shops.GetUnitItemByIndex(i)->SetLevel(30, ShopManager::UNIT_IMPROVEMENT_MAX_LEVEL);
    }
    ASSERT_GE(waiting, 0) << "the catalog has an item with a time gap";
    // Makes sure that the row is blocked before the reborn; otherwise the check after it would
    // prove nothing.
    ASSERT_FALSE(shops.GetShopItemByIndex(waiting)->CanPurchase());

    Reborn();
    for (int32_t i = 0; i < static_cast<int32_t>(game().HeroProfiles.size()); ++i) {
        const ShopItem& row = *shops.GetUnitItemByIndex(i);
        EXPECT_EQ(row.Level(), 0) << "hero " << i;
        EXPECT_EQ(row.Price(), ShopManager::CalculateUnitPrice(i, 0)) << "hero " << i;
        // The first reborn keeps four heroes, so rows 0 to 3 are open and the others locked.
        EXPECT_EQ(row.IsLocked(), i >= 4) << "hero " << i;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(game().ItemProfiles.size()); ++i) {
        const ShopItem& row = *shops.GetShopItemByIndex(i);
        EXPECT_EQ(row.Level(), 0) << "item " << i;
        EXPECT_EQ(row.Price(), game().PricePolicy.GetPrice(game().ItemProfiles[size_t(i)], 0)) << "item " << i;
    }
    EXPECT_TRUE(shops.GetShopItemByIndex(waiting)->CanPurchase());

    // A hero found again in the new run has its row back.
    game().DiscoverUnit(6);
    EXPECT_FALSE(shops.GetUnitItemByIndex(6)->IsLocked());
    EXPECT_TRUE(shops.GetUnitItemByIndex(6)->CanPurchase());
}

// Four heroes for each reborn, at most twelve: before = 1 gives 4 x 2 = 8, and before = 3 would
// give 16 but stays at 12.
TEST_F(RebornTest, FoundHeroesGrowByFourUpToTwelve) {
    const struct {
        int32_t before;
        int found;
    } cases[] = {{0, 4}, {1, 8}, {2, 12}, {3, 12}, {6, 12}};
    for (const auto& c : cases) {
        game().rebornCount = c.before;
        // The pass before cleared most of these, so they are set again for every case.
        for (HeroProfile& hero : game().HeroProfiles) hero.Found = true;
        Reborn();
        EXPECT_EQ(game().rebornCount, c.before + 1);
        EXPECT_EQ(FoundHeroes(), c.found) << "after REBORN " << c.before + 1;
        // Together with the count this shows that the kept heroes are the lowest numbers, without
        // gaps.
        for (int i = 0; i < c.found; ++i) EXPECT_TRUE(game().HeroProfiles[size_t(i)].Found) << i;
    }
}

TEST_F(RebornTest, ScreenShowsThePageOfTheNextReborn) {
    ASSERT_GE(game().rewardPages.size(), 4u);
    const struct {
        // The page index is the number of reborns done, held at 3 from the third on.
        int32_t done;
        size_t page;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {99, 3}};
    for (const auto& c : cases) {
        game().rebornCount = c.done;
        game().OpenRebornUI();
        EXPECT_TRUE(game().rebornUI->activeSelf());
        EXPECT_FALSE(game().rebornFire->activeSelf());
        for (size_t i = 0; i < game().rewardPages.size(); ++i) {
            // Exactly one page is showing; the one of the case before must be hidden again.
            EXPECT_EQ(game().rewardPages[i]->activeSelf(), i == c.page) << c.done << " done, page " << i;
        }
        game().CloseRebornUI();
        EXPECT_FALSE(game().rebornUI->activeSelf());
        EXPECT_TRUE(game().rebornFire->activeSelf());
    }
    // Choosing a page works on its own, with the screen closed, and hides page 3 left from the
    // last case.
    game().OnRebornRewardPage(1);
    EXPECT_TRUE(game().rewardPages[1]->activeSelf());
    EXPECT_FALSE(game().rewardPages[3]->activeSelf());
}

TEST_F(RebornTest, AtTheLimitOnlyAToastIsShown) {
    game().rebornCount = Game::MAX_REBORN_COUNT;
    // The dialog still appears at the limit; the refusal comes on confirming.
    ConfirmReborn();
    ToastManager& toast = *ToastManager::Instance;
    EXPECT_TRUE(toast.toastPanel->activeSelf());
    EXPECT_EQ(toast.toastText->text(), "Cannot REBORN anymore.");
    EXPECT_FALSE(game().fadePanel->gameObject().activeSelf());
    // The toast is still there after 1.9 seconds and gone after 2.9.
    field.Step(1.9f);
    EXPECT_TRUE(toast.toastPanel->activeSelf());
    field.Step(1.0f);
    EXPECT_FALSE(toast.toastPanel->activeSelf());
    EXPECT_EQ(game().rebornCount, Game::MAX_REBORN_COUNT);
    EXPECT_EQ(game().Gold(), 5'000'000'000);
    EXPECT_EQ(game().CurrentUnitCount(), 6);
}

TEST_F(RebornTest, BackKeyClosesTheScreenButNotTheFade) {
    game().OpenRebornUI();
    // The result says whether something took the key press, not whether it closed.
    EXPECT_TRUE(BackClosable::CloseTopmost());
    EXPECT_FALSE(game().rebornUI->activeSelf());
    EXPECT_TRUE(game().rebornFire->activeSelf());

    game().OpenRebornUI();
    ConfirmReborn();
    field.Step(0.5f);
    EXPECT_TRUE(BackClosable::CloseTopmost()) << "the fade takes the press";
    // The press stopped at the fade and did not reach the screen beneath it.
    EXPECT_TRUE(game().rebornUI->activeSelf());
    field.Step(2);
    EXPECT_EQ(game().rebornCount, 1);
    // After the reset neither the screen nor the fade is left to take a press.
    EXPECT_FALSE(BackClosable::AnyOpen());
}

TEST_F(RebornTest, ConfirmingTwiceDuringTheFadeRebornsOnce) {
    ConfirmReborn();
    field.Step(0.5f);
    ConfirmReborn();
    // Enough for a second fade begun at 0.5 seconds to end as well, so a second reborn would show
    // in the count.
    field.Step(3);
    EXPECT_EQ(game().rebornCount, 1);
}

}  // namespace
}  // namespace game
