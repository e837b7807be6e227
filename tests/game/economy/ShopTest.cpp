/*
 * Plays the shop of a running main scene as a player would and checks money, levels, the
 * TotalImprovement aggregate and the text on the rows. A purchase goes from PressBuy, which opens
 * the row's shop and scrolls to its button, through the confirmation dialog to PressYes, and the
 * result is then read from the game and the row. The helpers reach the scene through Instance
 * pointers, so a MainSceneHarness has to be alive before they are used. Frames are run wherever a
 * check depends on layout, a countdown or an ad result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/core/Game.h"
#include "game/economy/ItemCatalogPositions.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/save/CloudManager.h"
#include "game/services/AdIds.h"
#include "game/save/PersistentDataReader.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/BackClosable.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/OptionManager.h"
#include "game/ui/ToastManager.h"
#include "platform/StandInAdNetwork.h"
#include "platform/StandInAdObjectNetwork.h"

namespace game {
namespace {

// These are positions in Game::ItemProfiles and also the index passed to GetShopItemByIndex, so
// reordering the items means changing them here. Hero rows are numbered separately, through
// HeroRow.
constexpr int BARRACKS = 10;      // gold, +1 population, limit kept through REBORN
constexpr int SHARP_BLADE = 0;    // gold, +5 % attack
constexpr int FUSION_RUNE = 14;   // gold, +1 % double up
constexpr int FUSION_SCROLL = 16; // gems, +3 % double up
constexpr int HEROES_FEAST = 20;  // fixed gems, waits after a purchase
constexpr int BATTLE_CRY = 5;     // watched ad

// Walks up from the parent and compares addresses, so a transform does not count as inside itself.
bool IsInside(const engine::Transform& child, const engine::Transform& ancestor) {
    for (const engine::Transform* above = child.parent(); above; above = above->parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

// Finds the nearest ScrollRect above the row. It returns a reference and so cannot report "none";
// a row without a list throws and fails the test at once.
engine::ScrollRect& ListOf(const ShopItem& row) {
    for (engine::Transform* above = row.transform().parent(); above; above = above->parent()) {
        if (auto* scroll = above->gameObject().GetComponent<engine::ScrollRect>()) return *scroll;
    }
    throw std::logic_error("a shop row outside a list");
}

// These shortcuts look the object up again on each call. That matters in the restart test, where a
// second scene replaces the first and a reference kept from before would dangle.
ShopManager& Shops() { return *ShopManager::Instance; }
ShopItem& HeroRow(int number) { return *Shops().GetUnitItemByIndex(number); }
ShopItem& ItemRow(int index) { return *Shops().GetShopItemByIndex(index); }
ConfirmationDialog& Dialog() { return *ConfirmationDialog::Instance; }

// The row's shop is found by ancestry, so callers need not know which panel holds it. The
// comparison with CurrentShopPanel keeps a shop that is already open from being toggled again.
void OpenShopOf(MainSceneHarness& field, ShopItem& row) {
    for (engine::GameObject* panel : Shops().shopPanels) {
        if (IsInside(row.transform(), panel->transform()) && Shops().CurrentShopPanel() != panel) Shops().ToggleShop(panel);
    }
    field.RunFrames(2);
}

// What a player does: open the row's shop, scroll the row into view, press its button.
void PressBuy(MainSceneHarness& field, ShopItem& row) {
    OpenShopOf(field, row);
    // The tap goes to a screen position, so the button's centre is read after the thirty frames
    // that follow the scroll. Read earlier, it could be the place the row has since left.
    ListOf(row).ScrollTo(*row.gameObject().GetComponent<engine::RectTransform>());
    field.RunFrames(30);
    field.Tap(MainSceneHarness::CentreOf(*row.itemPurchaseButton));
}

// A failed ASSERT leaves just this helper, not the test that called it, so the test goes on and
// its later checks fail as well.
void PressYes(MainSceneHarness& field) {
    ASSERT_TRUE(Dialog().IsShown());
    field.Tap(MainSceneHarness::CentreOf(*Dialog().yesButton));
}

// The main scene with no spawning and no monster, in English; every hero found unless a test says otherwise.
class ShopTest : public testing::Test {
protected:
    // Found is written straight into the profiles, which bypasses DiscoverUnit, so each hero row
    // is redrawn by hand afterwards. The harness member is already built when this body runs.
    ShopTest() {
        field.PauseSpawning();
        for (HeroProfile& hero : game().HeroProfiles) hero.Found = true;
        for (std::size_t i = 0; i < game().HeroProfiles.size(); ++i) Shops().GetUnitItemByIndex(int32_t(i))->ApplyShopItemData(false);
    }

    Game& game() { return field.game(); }
    // Text left in a hidden panel is not reported: an empty string means no toast is on screen.
    std::string Toast() {
        ToastManager& toast = *ToastManager::Instance;
        return toast.toastPanel->activeSelf() ? toast.toastText->text() : "";
    }
    // The game:: prefix is required in these wrappers, because inside the class the member name
    // hides the free function of the same name.
    void PressBuy(ShopItem& row) { game::PressBuy(field, row); }
    void OpenShopOf(ShopItem& row) { game::OpenShopOf(field, row); }
    void PressYes() { game::PressYes(field); }

    MainSceneHarness field;
};

// The boundary case of a purchase: 50 gold against a price of 50 has to succeed and leave 0. The
// next price on the row is then 60.
TEST_F(ShopTest, HeroLevelBoughtWithExactGoldLeavesNothingAndRaisesTheRow) {
    // A copy of the values, not of the pointer, so the later comparison is with the state before
    // the purchase. A hero level must leave the shared attack power and unit limit as they were.
    const Improvement before = *game().TotalImprovement;
    game().SetGold(50);  // hero 0 at level 0 costs 50
    PressBuy(HeroRow(0));
    EXPECT_EQ(Dialog().titleText->text(), "Hero Improvement");
    PressYes();

    EXPECT_EQ(game().Gold(), 0);
    EXPECT_EQ(game().HeroProfiles[0].Level, 1);
    EXPECT_EQ(HeroRow(0).itemLevel->text(), "Lv 1");
    EXPECT_EQ(HeroRow(0).itemPrice->text(), "     60");
    EXPECT_EQ(game().TotalImprovement->attackPower, before.attackPower);
    EXPECT_EQ(game().TotalImprovement->maxUnitCount, before.maxUnitCount);
    EXPECT_FALSE(Dialog().IsShown());
}

// The dialog still opens when the money is missing; the shortage is reported after Yes. One item
// for gold, one for gems and one with a fixed gem price cover the different ways to pay, each with
// its own toast colour.
TEST_F(ShopTest, NotEnoughMoneyToastsAndChangesNothing) {
    struct Case {
        int item;
        std::string toast;
    };
    for (const Case& c : std::vector<Case>{{SHARP_BLADE, "<color=#ff0000>Not enough Gold coins</color>"},
                                           {FUSION_SCROLL, "<color=#ffff00>Not enough Gems</color>"},
                                           {HEROES_FEAST, "<color=#ffff00>Not enough Gems</color>"}}) {
        game().SetGold(0);
        game().SetGem(0);
        PressBuy(ItemRow(c.item));
        PressYes();
        EXPECT_EQ(Toast(), c.toast) << c.item;
        EXPECT_EQ(game().ItemProfiles[std::size_t(c.item)].Level, 0) << c.item;
        EXPECT_NE(ItemRow(c.item).itemPrice->color, ShopItem::AFFORDABLE_PRICE) << c.item;
    }
}

TEST_F(ShopTest, AToastShownOverAnOpenShopStandsClearOfIt) {
    // Measures the toast anew on each call, so the same lambda gives its place before and after
    // the shops close.
    auto band = [] { return ToastManager::Instance->toastPanel->GetComponent<engine::RectTransform>()->ScreenRect(); };
    auto overlaps = [](engine::Rect a, engine::Rect b) {
        // The comparisons are strict, so rectangles that merely touch do not overlap: with one
        // ending at y 100 and the other starting at 100, 100 < 100 is false.
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    game().SetGold(0);
    PressBuy(ItemRow(SHARP_BLADE));
    PressYes();
    ASSERT_NE(Shops().CurrentShopPanel(), nullptr);
    ASSERT_FALSE(Toast().empty());
    EXPECT_FALSE(overlaps(band(), Shops().CurrentShopPanel()->GetComponent<engine::RectTransform>()->ScreenRect()));

    // With every shop closed it stands in its usual place again, between the monster and the field.
    const engine::Rect overShop = band();
    // The shops are closed before the next toast is shown, so that toast is placed with no panel
    // open. overShop was stored earlier and still holds the old place.
    Shops().CloseAllShops();
    ToastManager::Instance->ShowToast("Stage 2", 2);
    EXPECT_GT(band().y, overShop.y);
}

TEST_F(ShopTest, ItemPurchaseChangesTheAggregateAndRedrawsEveryRow) {
    EXPECT_NE(ItemRow(BARRACKS).itemDescription->text().find("5 ⇒ <color=yellow>6</color>"), std::string::npos)
        << ItemRow(BARRACKS).itemDescription->text();
    game().SetGold(1'000'000);
    // Read before buying, because afterwards Price() belongs to the next level.
    const int64_t price = ItemRow(BARRACKS).Price();
    PressBuy(ItemRow(BARRACKS));
    EXPECT_EQ(Dialog().titleText->text(), "Support Improvement");
    EXPECT_EQ(Dialog().messageText->text(), "Would you purchase " + ItemRow(BARRACKS).itemName->text() + "?");
    PressYes();

    EXPECT_EQ(game().Gold(), 1'000'000 - price);
    // The same step shows up in three places: the aggregate rises from 5 to 6, the row's preview
    // moves from "5 ⇒ 6" to "6 ⇒ 7", and the stored record below carries both the level and the
    // new limit.
    EXPECT_EQ(game().TotalImprovement->maxUnitCount, Improvement::START_MAX_UNIT_COUNT + 1);
    EXPECT_EQ(game().ItemProfiles[BARRACKS].Level, 1);
    EXPECT_EQ(ItemRow(BARRACKS).itemLevel->text(), "Lv 1");
    EXPECT_NE(ItemRow(BARRACKS).itemDescription->text().find("6 ⇒ <color=yellow>7</color>"), std::string::npos)
        << ItemRow(BARRACKS).itemDescription->text();
    // The purchase is stored with its level, not only with its effect.
    const PersistentData stored =
        PersistentDataReader::Read(engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY));
    EXPECT_EQ(stored.ItemProfiles[BARRACKS].Level, 1);
    EXPECT_EQ(stored.TotalImprovement->maxUnitCount, Improvement::START_MAX_UNIT_COUNT + 1);
}

TEST_F(ShopTest, OneLevelIsPaidOnceHoweverOftenYesIsPressed) {
    game().SetGold(1'000'000);
    ShopItem& row = ItemRow(SHARP_BLADE);
    PressBuy(row);
    // The position is kept while the dialog is open, so the two extra taps land where Yes was
    // after the dialog has closed. They must neither pay nor raise the level again.
    const engine::Vector2 yes = MainSceneHarness::CentreOf(*Dialog().yesButton);
    PressYes();
    field.Tap(yes);
    field.Tap(yes);
    EXPECT_EQ(game().ItemProfiles[SHARP_BLADE].Level, 1);
    // The second argument of GetPrice is the level being left: 0 for the first purchase here, 1
    // for the second one below.
    EXPECT_EQ(game().Gold(), 1'000'000 - game().PricePolicy.GetPrice(game().ItemProfiles[SHARP_BLADE], 0));

    // A question asked twice before it was answered still buys one level.
    const int64_t gold = game().Gold();
    field.Tap(MainSceneHarness::CentreOf(*row.itemPurchaseButton));
    // Click() raises the question again without going through a screen position. One Yes then has
    // to answer both requests, taking the level from 1 to 2 and not to 3.
    row.itemPurchaseButton->Click();
    PressYes();
    EXPECT_EQ(game().ItemProfiles[SHARP_BLADE].Level, 2);
    EXPECT_EQ(game().Gold(), gold - game().PricePolicy.GetPrice(game().ItemProfiles[SHARP_BLADE], 1));
}

TEST_F(ShopTest, ItemsSharingTheDoubleUpCapBothStopSellingAtIt) {
    game().SetGem(1'000'000);
    // With the rate at 88, the scroll's +3 would give 91, so the expected 90 shows that the gain
    // is cut at the cap. Both rows then count as full although the scroll is at level 1 and the
    // rune was not bought at all.
    game().TotalImprovement->fastImprovementRate = 88;
    PressBuy(ItemRow(FUSION_SCROLL));
    PressYes();
    EXPECT_EQ(game().TotalImprovement->fastImprovementRate, 90);
    for (int index : {FUSION_RUNE, FUSION_SCROLL}) {
        EXPECT_TRUE(ItemRow(index).IsAtMaxLevel()) << index;
        EXPECT_FALSE(ItemRow(index).itemPurchaseButton->interactable) << index;
        EXPECT_EQ(ItemRow(index).itemPrice->text(), "     Max Level") << index;
    }
    game().SetGold(1'000'000);
    // Clicking a button that is not interactable must not even ask, so no dialog appears and the
    // gold stays whole.
    ItemRow(FUSION_RUNE).itemPurchaseButton->Click();
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(game().Gold(), 1'000'000);
}

TEST_F(ShopTest, LimitsDoubleAfterTheFourthRebornExceptTheFixedOnes) {
    for (std::size_t i = 0; i < game().ItemProfiles.size(); ++i) {
        const ItemProfile& item = game().ItemProfiles[i];
        // Twice zero is still zero, so an item with MaxLevel 0 cannot show the doubling and is
        // left out.
        if (item.MaxLevel == 0) continue;
        ShopItem& row = ItemRow(int(i));
        row.SetLevel(item.MaxLevel, item.MaxLevel);
        // Set back to 3 on each pass, since the previous item left it at 4. For a limit of 20, a
        // row at level 20 is full at 3 reborns; at 4 its limit is 40 and it is no longer full,
        // unless KeepsUnscaledLimit holds for it.
        game().rebornCount = 3;
        row.ApplyShopItemData(false);
        EXPECT_EQ(row.itemPrice->text(), "     Max Level") << i;
        EXPECT_FALSE(row.itemPurchaseButton->interactable) << i;

        game().rebornCount = 4;
        row.ApplyShopItemData(false);
        const bool fixed = ItemCatalogPositions::KeepsUnscaledLimit(i);
        EXPECT_EQ(row.IsAtMaxLevel(), fixed) << i;
        EXPECT_EQ(row.EffectiveMaxLevel(), fixed ? item.MaxLevel : 2 * item.MaxLevel) << i;
    }
    game().rebornCount = 4;
    ShopItem& hero = HeroRow(0);
    hero.SetLevel(ShopManager::UNIT_IMPROVEMENT_MAX_LEVEL, ShopManager::UNIT_IMPROVEMENT_MAX_LEVEL);
    hero.ApplyShopItemData(false);
    EXPECT_EQ(hero.EffectiveMaxLevel(), 2 * ShopManager::UNIT_IMPROVEMENT_MAX_LEVEL);
}

TEST_F(ShopTest, AdRowsShowLevelZeroAndWatchAd) {
    ShopItem& row = ItemRow(BATTLE_CRY);
    // The row is given level 7 on purpose: an ad row must show "Lv 0" whatever its level, and
    // "Watch Ad" where other rows show a price.
    row.SetLevel(7, 0);
    row.ApplyShopItemData(false);
    EXPECT_EQ(row.itemLevel->text(), "Lv 0");
    EXPECT_EQ(row.itemPrice->text(), "     Watch Ad");
    EXPECT_TRUE(row.adPriceImage->activeSelf());
    EXPECT_FALSE(row.goldPriceImage->activeSelf());
}

TEST_F(ShopTest, CountdownShowsHoursMinutesSecondsWithoutDays) {
    using namespace std::chrono;
    ShopItem& row = ItemRow(HEROES_FEAST);
    OpenShopOf(row);
    // The extra half second absorbs the time that passes before the frame is drawn; with exactly
    // 1:02:03 the row could already read 01:02:02. The second case shows that whole days are
    // dropped: 25 hours read as 01:00:00.
    for (const auto& [left, shown] : std::vector<std::pair<milliseconds, std::string>>{
             {hours(1) + minutes(2) + seconds(3) + milliseconds(500), "01:02:03"},
             {hours(25) + milliseconds(500), "01:00:00"}}) {
        row.SetNextActivateTime(UtcNow() + left);
        field.RunFrames(1);
        EXPECT_EQ(row.itemPrice->text(), "     <color=#cccccc>" + shown + "</color>");
        EXPECT_FALSE(row.itemPurchaseButton->interactable);
    }
    // A time already past ends the wait, and the next frame brings back both the price and the
    // button without a redraw being asked for.
    row.SetNextActivateTime(UtcNow() - seconds(1));
    field.RunFrames(1);
    EXPECT_TRUE(row.itemPurchaseButton->interactable);
    EXPECT_EQ(row.itemPrice->text(), "     " + std::to_string(row.Price()));
}

TEST_F(ShopTest, PlaceholdersAreFilledFromTheAggregateAndTheRowsItem) {
    Improvement& total = *game().TotalImprovement;
    // The fractions are exact in binary, so rounding cannot disturb the two printed decimals.
    total.attackPower = 12.5f;
    total.criticalRate = 3;
    total.criticalDamage = 10;
    total.moreGoldRate = 7.25f;
    total.maxUnitCount = 8;
    total.spawnTime = 6.5f;
    total.magneticTime = -5;
    total.gemTime = -20;
    total.fastImprovementRate = 4;
    ShopItem& row = ItemRow(SHARP_BLADE);  // +5 attack power
    // The doubled backslash puts a backslash and the letter n in the text, and AssignNumbers turns
    // that pair into a real line break. Next values add the row's own item: attack goes from 12.5
    // to 17.5, while supply stays 8 because this item does not change it. An unknown placeholder
    // is left as it stands.
    const std::string all =
        "#ATTACK_POWER_CURRENT #CRITICAL_RATE_CURRENT #CRITICAL_DAMAGE_CURRENT #GOLD_RATE_CURRENT #SUPPLY_CURRENT "
        "#SPAWN_TIME_CURRENT #MAG_TIME_CURRENT #GEM_TIME_CURRENT #FAST_RATE_CURRENT\\n#ATTACK_POWER_NEXT #SUPPLY_NEXT "
        "#UNKNOWN";
    EXPECT_EQ(row.AssignNumbers(all),
              "12.50% 3.00% 30.00% 7.25% 8 6.50s 35.00s 80.00s 4.00%\n<color=yellow>17.50%</color> "
              "<color=yellow>8</color> #UNKNOWN");

    // At level 100 of 100 there is no next level, so the preview reads "Max" instead of a number.
    row.SetLevel(100, 100);
    EXPECT_EQ(row.AssignNumbers("#ATTACK_POWER_CURRENT ⇒ #ATTACK_POWER_NEXT"), "12.50% ⇒ <color=yellow>Max</color>");

    HeroProfile& hero = game().HeroProfiles[3];
    hero.Level = 2;
    ShopItem& heroRow = HeroRow(3);
    // Profile and row are given the same level. At level 2 the attack shown is the base times 3,
    // and the next one is the base times 4, so the factor is the level plus one.
    heroRow.SetLevel(2, ShopManager::UNIT_IMPROVEMENT_MAX_LEVEL);
    EXPECT_EQ(heroRow.AssignNumbers("#UNIT_ATTACK_POWER_CURRENT #UNIT_ATTACK_POWER_NEXT"),
              std::to_string(hero.AttackPower * 3) + " <color=yellow>" + std::to_string(hero.AttackPower * 4) + "</color>");

    // The item count is the first index past the end. There, and at -1, the text comes back
    // untouched, with even the backslash pair not turned into a line break.
    row.SetIndex(int32_t(game().ItemProfiles.size()));
    EXPECT_EQ(row.AssignNumbers("#SUPPLY_CURRENT\\n"), "#SUPPLY_CURRENT\\n");
    row.SetIndex(-1);
    EXPECT_EQ(row.AssignNumbers("#SUPPLY_CURRENT"), "#SUPPLY_CURRENT");
}

TEST_F(ShopTest, ShopButtonsOpenSwitchAndClose) {
    const std::vector<engine::GameObject*>& panels = Shops().shopPanels;
    // An ASSERT, because the checks below index the list up to 3.
    ASSERT_EQ(panels.size(), 4u);
    auto button = [&](const char* name) {
        return MainSceneHarness::CentreOf(*field.scene().Find(std::string("Canvas/BottomBar/") + name)->GetComponent<engine::Button>());
    };
    field.Tap(button("GoldShopButton"));
    EXPECT_TRUE(panels[3]->activeSelf());
    field.Tap(button("UnitImprovementShopButton"));
    EXPECT_TRUE(panels[0]->activeSelf());
    EXPECT_FALSE(panels[3]->activeSelf());
    // A second press on the open shop's own button closes it, whereas the press before it, on
    // another button, switched shops.
    field.Tap(button("UnitImprovementShopButton"));
    for (engine::GameObject* panel : panels) EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Shops().CurrentShopPanel(), nullptr);

    // The back key closes an open shop, and the shop is then closed for the buttons too.
    field.Tap(button("BattleImprovementShopButton"));
    ASSERT_TRUE(panels[1]->activeSelf());
    EXPECT_TRUE(BackClosable::CloseTopmost());
    EXPECT_FALSE(panels[1]->activeSelf());
    EXPECT_EQ(Shops().CurrentShopPanel(), nullptr);
}

TEST_F(ShopTest, WithoutAskingATapBuysAndAHoldBuysWhileThereIsGold) {
    OptionManager& options = *field.scene().FindObjectOfType<OptionManager>();
    // The setting is changed through the option panel, as a player would, with a frame in between
    // so that the toggle has its place before it is tapped.
    options.OpenOptionPanel();
    field.RunFrames(1);
    field.Tap(MainSceneHarness::CentreOf(*options.AskBeforeBuyingToggle));
    options.CloseOptionPanel();
    ASSERT_FALSE(ShopManager::AskBeforeBuying());

    game().SetGold(50);
    PressBuy(HeroRow(0));
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(game().HeroProfiles[0].Level, 1);
    EXPECT_EQ(game().Gold(), 0);

    // Levels 1 to 4 cost 60 + 70 + 90 + 120; the 150 of level 5 is more than the 20 left. The release adds nothing.
    game().SetGold(360);
    field.Hold(MainSceneHarness::CentreOf(*HeroRow(0).itemPurchaseButton), 2);
    EXPECT_EQ(game().HeroProfiles[0].Level, 5);
    EXPECT_EQ(game().Gold(), 20);
    // A hold that runs out of gold stops quietly, without the toast that a refused purchase shows.
    EXPECT_EQ(Toast(), "");
}

TEST(ShopRestartTest, WaitingTimeSurvivesARestart) {
    // Declared outside the block to outlive the first scene, which must be gone before the second
    // is built because both use the same Instance pointers.
    std::string text;
    {
        MainSceneHarness field;
        field.PauseSpawning();
        Game& game = field.game();
        // The gap is given to both the profile and the row, so the purchase starts a wait of 600
        // seconds, ten minutes.
        game.ItemProfiles[HEROES_FEAST].TimeGapToBuy = 600;
        ItemRow(HEROES_FEAST).SetTimeGap(600);
        game.SetGem(100);
        PressBuy(field, ItemRow(HEROES_FEAST));
        PressYes(field);
        EXPECT_EQ(game.Gem(), 100 - game.ItemProfiles[HEROES_FEAST].FixedPrice);
        text = engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY);
    }
    MainSceneHarness::Options options;
    options.record = PersistentDataReader::Read(text);
    MainSceneHarness restarted(options);
    restarted.game().ItemProfiles[HEROES_FEAST].TimeGapToBuy = 600;
    restarted.RunFrames(1);
    ShopItem& row = ItemRow(HEROES_FEAST);
    EXPECT_FALSE(row.itemPurchaseButton->interactable);
    // The first 27 characters are 5 spaces, 15 of the colour tag and "00:09:5". The last digit is
    // left open, so the restart may take up to about ten seconds.
    EXPECT_EQ(row.itemPrice->text().substr(0, 27), "     <color=#cccccc>00:09:5") << row.itemPrice->text();
}

TEST(ShopRestartTest, RowsShowTheSavedLevelsAndUnlockOnDiscovery) {
    MainSceneHarness::Options options;
    // The record is deliberately shorter than the game's lists: it has 3 heroes and 1 item. Hero 5
    // has no entry in it and must come up as an undiscovered row.
    options.record.HeroProfiles.resize(3);
    options.record.HeroProfiles[1].Found = true;
    options.record.HeroProfiles[1].Level = 7;
    options.record.ItemProfiles.resize(1);
    options.record.ItemProfiles[0].Level = 3;
    MainSceneHarness field(options);
    EXPECT_EQ(HeroRow(1).itemLevel->text(), "Lv 7");
    EXPECT_EQ(HeroRow(1).Price(), ShopManager::CalculateUnitPrice(1, 7));
    EXPECT_EQ(ItemRow(SHARP_BLADE).itemLevel->text(), "Lv 3");
    EXPECT_EQ(ItemRow(SHARP_BLADE).Price(), field.game().PricePolicy.GetPrice(field.game().ItemProfiles[0], 3));

    ShopItem& unknown = HeroRow(5);
    EXPECT_EQ(unknown.itemName->text(), "? ? ?");
    EXPECT_TRUE(unknown.locked->activeSelf());
    // A locked row has no listener at all, and discovery must add exactly one; two would handle a
    // single press twice.
    EXPECT_EQ(unknown.itemPurchaseButton->onClick.ListenerCount(), 0);
    field.game().DiscoverUnit(5);
    EXPECT_NE(unknown.itemName->text(), "? ? ?");
    EXPECT_FALSE(unknown.locked->activeSelf());
    EXPECT_EQ(unknown.itemPurchaseButton->onClick.ListenerCount(), 1);
}


// An ad row bought through the stand-in primary network: a finished view buys one level and starts the
// row's waiting time; a skipped one buys nothing and leaves the row on sale.
class ShopAdTest : public testing::Test {
protected:
    ShopAdTest()
        : folder_(std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "shop-ad-test"),
          field({.services = [this](engine::Engine& engine, MainScene::Services& services) {
              // Emptied first, so files left by an interrupted run cannot affect this one.
              std::filesystem::remove_all(folder_);
              std::filesystem::create_directories(folder_);
              primary = std::make_unique<platform::StandInAdObjectNetwork>(folder_, engine.mainThread(), "primary",
                                                                           AdIds::PrimaryAdUnits());
              services.primaryAds = primary.get();
          }}) {
        field.PauseSpawning();
        field.RunFrames(3);  // the first ad has loaded
    }
    ~ShopAdTest() override { std::filesystem::remove_all(folder_); }

    platform::StandInAdNetwork& Ads() { return primary->Network(); }

    // The order of these members matters. The callback passed to field uses folder_ and fills
    // primary, so both are declared before it; destruction runs backwards, so the scene goes
    // before the network it holds by plain pointer.
    std::filesystem::path folder_;
    std::unique_ptr<platform::StandInAdObjectNetwork> primary;
    MainSceneHarness field;
};

TEST_F(ShopAdTest, FinishedViewBuysOnceAndSkippedViewBuysNothing) {
    Game& game = *Game::Instance;
    ShopItem& row = ItemRow(BATTLE_CRY);
    PressBuy(field, row);
    PressYes(field);
    // Confirms that Yes really started a view before it is ended; Ads() acts on the same network
    // the scene was given. The frames run afterwards give the result time to reach the row.
    ASSERT_TRUE(Ads().PendingView().has_value());
    Ads().SkipView();
    field.RunFrames(3);
    EXPECT_EQ(game.ItemProfiles[BATTLE_CRY].Level, 0);
    EXPECT_FALSE(game.TotalImprovement->attackPowerMultipleEnabled);
    EXPECT_TRUE(row.CanPurchase());

    PressBuy(field, row);
    PressYes(field);
    ASSERT_TRUE(Ads().PendingView().has_value());
    Ads().CompleteView();
    field.RunFrames(3);
    EXPECT_EQ(game.ItemProfiles[BATTLE_CRY].Level, 1);
    EXPECT_TRUE(game.TotalImprovement->attackPowerMultipleEnabled);
    EXPECT_FALSE(row.CanPurchase()) << "the row waits after a purchase";
    EXPECT_FALSE(row.itemPurchaseButton->interactable);
    // The profile is at level 1 here, yet the ad row still reads "Lv 0".
    EXPECT_EQ(row.itemLevel->text(), "Lv 0");
}

}  // namespace
}  // namespace game
