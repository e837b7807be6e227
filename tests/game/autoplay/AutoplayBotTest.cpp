// The bot on the real main scene: everything it does goes through the pointer, so each test checks
// the game's own state afterwards, not the bot's intentions.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/autoplay/AutoplayBot.h"
#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/field/Unit.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/NewCollectionPanel.h"

namespace game {
namespace {

class AutoplayBotTest : public testing::Test {
protected:
    AutoplayBotTest() {
        field.PauseSpawning();
        field.game().SetGold(0);
        field.game().SetGem(0);
    }
    AutoplayBot& StartBot(const char* profile = "attentive") {
        return field.engine().AddSystem<AutoplayBot>(field.engine(), *AutoplayProfile::Named(profile), false);
    }
    // Every item at its limit, so that only hero levels are for sale.
    void SellOutItems() {
        Game& game = field.game();
        for (ItemProfile& item : game.ItemProfiles) item.Level = item.MaxLevel;
        ShopManager::Instance->RefreshBattleImprovement();
    }

    MainSceneHarness field;
};

TEST_F(AutoplayBotTest, DragsOneHeroOntoItsTwin) {
    field.PlaceUnit(0, {-2, -3, 0});
    field.PlaceUnit(5, {0, -2, 0});
    field.PlaceUnit(0, {2, -1, 0});
    AutoplayBot& bot = StartBot();
    field.Step(3);
    Game& game = field.game();
    ASSERT_EQ(game.CurrentUnitCount(), 2);
    EXPECT_EQ(game.UnitList.front()->Number, 5);
    EXPECT_GE(game.UnitList.back()->Number, 1);
    EXPECT_EQ(bot.Log().merges, 1);
    EXPECT_GT(bot.Log().firstMerge, 0);
}

TEST(AutoplayCursorTest, ShowsTheFingerWhereTheBotPoints) {
    MainSceneHarness field({.draw = true});
    field.PauseSpawning();
    AutoplayBot& bot = field.engine().AddSystem<AutoplayBot>(field.engine(), *AutoplayProfile::Named("relaxed"), true);
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng((std::filesystem::temp_directory_path() / "herofold-cursor.png").string()));
    // The finger rests where the bot's hand is: a white ring with a dark rim, over the field's green.
    for (const engine::Vector2 way : {engine::Vector2{1, 0}, engine::Vector2{0, 1}, engine::Vector2{-1, 0}}) {
        const engine::Color32 ring = field.ReadPixel(bot.FingerPosition() + way * AutoplayCursor::RING_RADIUS);
        EXPECT_GT(ring.r, 240);
        EXPECT_GT(ring.b, 240);
    }
}

TEST_F(AutoplayBotTest, ScrollsTheHeroShopToARowBelowTheFoldAndBuysIt) {
    SellOutItems();
    constexpr int NUMBER = 30;
    field.game().HeroProfiles[NUMBER].AttackingLock = true;  // its gold would buy more than one level
    field.PlaceUnit(NUMBER, {0, -2, 0});
    ShopManager::Instance->GetUnitItemByIndex(NUMBER)->ApplyShopItemData(false);
    const int64_t price = ShopManager::CalculateUnitPrice(NUMBER, 0);
    field.game().SetGold(price);
    AutoplayBot& bot = StartBot();
    field.Step(8);
    EXPECT_EQ(field.game().HeroProfiles[NUMBER].Level, 1);
    EXPECT_EQ(field.game().Gold(), 0);
    ASSERT_EQ(bot.Log().purchases.size(), 1u);
    EXPECT_EQ(bot.Log().purchases[0].price, price);
    EXPECT_EQ(bot.Log().purchases[0].currency, "gold");
    // Nothing left to buy: the shop is closed again, so the field can be played.
    EXPECT_EQ(ShopManager::Instance->CurrentShopPanel(), nullptr);
}

TEST_F(AutoplayBotTest, ClosesTheNewHeroPanelAndDeclinesAQuestionItDidNotAsk) {
    bool yes = false, no = false;
    ConfirmationDialog::Instance->ShowYesNo("Reorder", "Line the heroes up?", [&] { yes = true; }, [&] { no = true; });
    NewCollectionPanel::Instance->OpenNewCollectionPanel(field.game().HeroProfiles[3], "New Hero!", false);
    StartBot();
    field.Step(3);
    EXPECT_FALSE(yes);
    EXPECT_TRUE(no);
    EXPECT_FALSE(ConfirmationDialog::Instance->IsShown());
    EXPECT_FALSE(NewCollectionPanel::Instance->IsOpen());
}

TEST_F(AutoplayBotTest, TakesTheRebornAtTheLastStage) {
    Game& game = field.game();
    EnemyGenerator::Instance->GenerateEnemy(static_cast<int32_t>(game.MonsterProfiles.size()) - 1);
    AutoplayBot& bot = StartBot();
    field.Step(10);
    EXPECT_EQ(field.game().rebornCount, 1);
    EXPECT_EQ(EnemyGenerator::Instance->CurrentEnemyNumber, 0);
    ASSERT_EQ(bot.Log().reborns.size(), 1u);
    EXPECT_GT(bot.Log().reborns[0], 0);
}

TEST_F(AutoplayBotTest, AFullFieldOfDistinctHeroesWithNothingToBuyIsAJam) {
    SellOutItems();
    Game& game = field.game();
    for (int number = 0; number < game.TotalImprovement->maxUnitCount; ++number) {
        game.HeroProfiles[static_cast<size_t>(number)].AttackingLock = true;  // no gold comes in
        field.PlaceUnit(number, {-2.5f + 0.8f * static_cast<float>(number), -2, 0});
    }
    AutoplayBot& bot = StartBot("relaxed");
    field.Step(170);
    EXPECT_TRUE(bot.Log().jams.empty());
    field.Step(20);
    ASSERT_EQ(bot.Log().jams.size(), 1u);
    EXPECT_LT(bot.Log().jams[0].start, 1);
}

}  // namespace
}  // namespace game
