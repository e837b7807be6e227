/*
 * Builds the shop rows once in Start and records them in two mappers, in the order of the hero and
 * item profiles, so a row's place in its mapper is its profile's place in Game. Each row's button
 * gets two closures, one that opens the dialog and one that buys; a confirmed dialog and a direct
 * purchase both reach BuyUnitLevel or BuyItem. Those check the row, remember the level being paid
 * for and give Pay a completion that applies the purchase, redraws and saves. Game, the language
 * texts and the scene's content fields must be ready before Start.
 */
#include "game/economy/ShopManager.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/RepeatButton.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/economy/PricePolicy.h"
#include "game/economy/ShopItem.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToastManager.h"

namespace game {

namespace {

constexpr float NOT_ENOUGH_TOAST_SECONDS = 1.5f;

std::string Text(std::string_view key) { return LanguageManager::Instance->Get(key); }

// Types other than the two tested here get the battle title.
std::string ItemShopTitle(ImprovementItemType type) {
    if (type == ImprovementItemType::ItemImprovement)
        return LanguageManager::Pick("지원 강화", "Support Improvement");
    if (type == ImprovementItemType::GoldImprovement)
        return LanguageManager::Pick("금화 상점", "Gold Coin Market");
    return LanguageManager::Pick("전투 강화", "Battle Improvement");
}

}  // namespace

void ShopManager::Awake() { Instance = this; }

void ShopManager::OnDestroy() {
    // The pointer is cleared only while it still names this manager, so a late destruction cannot
    // wipe out a newer one.
    if (Instance == this) Instance = nullptr;
}

void ShopManager::Start() {
    BuildUpUnitImprovementShop();
    BuildUpItemImprovementShops();
}

// Returns null outside the mapper, so callers must test the result: with three rows, 0 to 2 give a
// row, -1 and 3 give null.
ShopItem* ShopManager::GetUnitItemByIndex(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_unitItemIndexMapper.size()) return nullptr;
    return m_unitItemIndexMapper[static_cast<std::size_t>(index)];
}

ShopItem* ShopManager::GetShopItemByIndex(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_shopItemIndexMapper.size()) return nullptr;
    return m_shopItemIndexMapper[static_cast<std::size_t>(index)];
}

int64_t ShopManager::CalculateUnitPrice(int32_t unitNumber, int32_t currentLevel) {
    return PricePolicy::CalculateUnitPrice(unitNumber, currentLevel);
}

// A missing key reads as 1, so a new player is asked.
bool ShopManager::AskBeforeBuying() { return engine::StoreSystem::Store().GetInt(ASK_BEFORE_BUYING_KEY, 1) != 0; }

void ShopManager::SetAskBeforeBuying(bool ask) {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    store.SetInt(ASK_BEFORE_BUYING_KEY, ask ? 1 : 0);
    store.Save();
}

ShopItem& ShopManager::AddRow(engine::Transform& content) {
    // The template must carry a ShopItem. The copy lives in the scene under the given content; the
    // mappers and closures only point to it.
    return *shopItemTemplate.Instantiate(gameObject().scene(), &content).GetComponent<ShopItem>();
}

void ShopManager::BindPurchase(ShopItem& row, std::function<void()> ask, std::function<void()> buy) {
    // The setting is read at each press, not when the row is bound, so changing it needs no
    // rebuilding of the rows. The purchase closure is copied here because the repeat handler below
    // needs it as well.
    row.SetOnPurchase([ask = std::move(ask), buy] {
        SoundManager::Instance->PlayUIClickSound();
        if (AskBeforeBuying()) {
            ask();
        } else {
            buy();
        }
    });
    // Held down with asking turned off, the button buys again while the price can be paid.
    if (auto* button = dynamic_cast<engine::RepeatButton*>(row.itemPurchaseButton)) {
        // The same conditions are tested again before each repeat, since the previous purchase may
        // have reached the limit or used up the money. Without the affordability test, Pay would
        // show its "not enough" toast on a repeat.
        button->onRepeat = [&row, buy] {
            if (AskBeforeBuying() || !row.CanPurchase() || !row.IsAffordable()) return false;
            buy();
            return true;
        };
    }
}

void ShopManager::BuildUpUnitImprovementShop() {
    Game& game = *Game::Instance;
    for (std::size_t i = 0; i < game.HeroProfiles.size(); ++i) {
        const HeroProfile& hero = game.HeroProfiles[i];
        ShopItem& row = AddRow(*unitImprovementShopContent);
        m_unitItemIndexMapper.push_back(&row);
        row.SetImageImage(ArtLibrary::HeroSprite(hero.Number), true);
        // The hero's number is itself an index into HeroProfiles, the same one BuyUnitLevel uses,
        // so the row shows the level that a purchase will raise.
        const int32_t level = game.HeroProfiles[static_cast<std::size_t>(hero.Number)].Level;
        row.SetIndex(static_cast<int32_t>(i));
        row.SetLevel(level, UNIT_IMPROVEMENT_MAX_LEVEL);
        const std::string name = Text(hero.Name);
        row.SetTitle(LanguageManager::Pick(name + " 강화", "Improve " + name));
        // The placeholders stay in the stored text and are filled when the row is drawn, so a
        // purchase only has to set the level and price, not the description.
        row.SetDescription(
            LanguageManager::Pick("공격력: #UNIT_ATTACK_POWER_CURRENT ⇒ #UNIT_ATTACK_POWER_NEXT\n"
                                  "공속: #UNIT_ATTACK_SPEED_CURRENT ⇒ #UNIT_ATTACK_SPEED_NEXT",
                                  "AP: #UNIT_ATTACK_POWER_CURRENT ⇒ #UNIT_ATTACK_POWER_NEXT\n"
                                  "AS: #UNIT_ATTACK_SPEED_CURRENT ⇒ #UNIT_ATTACK_SPEED_NEXT"));
        // The price type is left at the row's default, GoldPrice, which is also what BuyUnitLevel
        // charges.
        row.SetItemType(ImprovementItemType::UnitImprovement);
        row.SetPrice(CalculateUnitPrice(hero.Number, level));

        const int32_t number = hero.Number;
        ShopItem* rowPointer = &row;
        // The closures keep the row's pointer and copies of the number and name. The name
        // therefore stays in the language of the build, while the words around it are picked when
        // the dialog opens.
        BindPurchase(
            row,
            [this, rowPointer, number, name] {
                ConfirmationDialog::Instance->ShowYesNo(
                    LanguageManager::Pick("용사 강화", "Hero Improvement"),
                    LanguageManager::Pick(name + "을(를) 강화 하시겠습니까?",
                                          "Would you improve hero " + name + "?"),
                    [this, rowPointer, number] { BuyUnitLevel(*rowPointer, number); });
            },
            [this, rowPointer, number] { BuyUnitLevel(*rowPointer, number); });
        // Drawing comes last because it works from the fields set above. A hero not yet found gets
        // a locked row.
        row.ApplyShopItemData(!game.HeroProfiles[static_cast<std::size_t>(hero.Number)].Found);
    }
}

void ShopManager::BuildUpItemImprovementShops() {
    Game& game = *Game::Instance;
    for (std::size_t i = 0; i < game.ItemProfiles.size(); ++i) {
        const ItemProfile& item = game.ItemProfiles[i];
        // The gold shop is the default: an item whose type matches neither test below lands there.
        engine::Transform* content = goldShopContent;
        if (item.ItemType == ImprovementItemType::BattleImprovement) content = battleImprovementShopContent;
        if (item.ItemType == ImprovementItemType::ItemImprovement) content = itemImprovementShopContent;
        ShopItem& row = AddRow(*content);
        // All three panels share this one mapper. The rows must stay in catalog order, since
        // RefreshBattleImprovement pairs row i with item i.
        m_shopItemIndexMapper.push_back(&row);
        row.SetImageImage(ArtLibrary::ItemSprite(item), false);
        row.SetIndex(static_cast<int32_t>(i));
        row.SetLevel(item.Level, item.MaxLevel);
        row.SetTitle(Text(item.Name));
        row.SetDescription(Text(item.Description));
        row.SetPriceType(item.PriceType);
        row.SetItemType(item.ItemType);
        row.SetTimeGap(item.TimeGapToBuy);
        // Rows without a waiting time keep MIN_UTC_TIME, which is long past, so no countdown
        // starts for them.
        if (item.TimeGapToBuy > 0) row.SetNextActivateTime(item.NextActivateTime);
        row.SetPrice(game.PricePolicy.GetPrice(item, item.Level));

        const auto index = static_cast<int32_t>(i);
        ShopItem* rowPointer = &row;
        const std::string name = Text(item.Name);
        const ImprovementItemType type = item.ItemType;
        BindPurchase(
            row,
            [this, rowPointer, index, name, type] {
                ConfirmationDialog::Instance->ShowYesNo(
                    ItemShopTitle(type),
                    LanguageManager::Pick(name + "을(를) 구매 하시겠습니까?",
                                          "Would you purchase " + name + "?"),
                    [this, rowPointer, index] { BuyItem(*rowPointer, index); });
            },
            [this, rowPointer, index] { BuyItem(*rowPointer, index); });
        row.ApplyShopItemData(false);
    }
}

void ShopManager::BuyUnitLevel(ShopItem& row, int32_t number) {
    // Checked here as well as at the button, because the row may have changed while the dialog was
    // open.
    if (!row.CanPurchase()) return;
    HeroProfile& hero = Game::Instance->HeroProfiles[static_cast<std::size_t>(number)];
    // The price and the completion both refer to this level. Bought at level 7, the hero moves to
    // 8, and a second completion for 7 finds 8 and stops.
    const int32_t paidLevel = hero.Level;
    Pay(ImprovementItemPriceType::GoldPrice, CalculateUnitPrice(number, paidLevel), [&row, &hero, number, paidLevel] {
        // A completion for a level already bought (a second answer to one question) takes nothing more.
        if (hero.Level != paidLevel) return;
        SoundManager::Instance->PlayCoinUseSound();
        hero.Level += 1;
        row.SetLevel(hero.Level, UNIT_IMPROVEMENT_MAX_LEVEL);
        // The row now offers the following level, so its price is worked out from the raised
        // level.
        row.SetPrice(CalculateUnitPrice(number, hero.Level));
        row.ApplyShopItemData(false);
        // The spent gold and the new level are stored together.
        CloudManager::SaveToLocal();
    });
}

void ShopManager::BuyItem(ShopItem& row, int32_t index) {
    if (!row.CanPurchase()) return;
    Game& game = *Game::Instance;
    ItemProfile& item = game.ItemProfiles[static_cast<std::size_t>(index)];
    const int32_t paidLevel = item.Level;
    // For an ad the completion is handed on and may run after this method has returned. It holds
    // references to the row and the item, so both must stay in place until then.
    Pay(item.PriceType, game.PricePolicy.GetPrice(item, paidLevel), [this, &row, &item, paidLevel] {
        // Level and row are tested once more because another purchase may have been completed
        // while an ad was showing.
        if (item.Level != paidLevel || !row.CanPurchase()) return;
        Game& game = *Game::Instance;
        SoundManager::Instance->PlayCoinUseSound();
        // Applied before the level is raised, so ApplyImprovement still sees the item at the level
        // that was paid for.
        game.ApplyImprovement(item);
        item.Level += 1;
        row.SetLevel(item.Level, item.MaxLevel);
        row.SetPrice(game.PricePolicy.GetPrice(item, item.Level));
        if (item.TimeGapToBuy > 0) {
            // The wait counts from the completed purchase, not from the press: a gap of 60 ends 60
            // seconds from now. The profile keeps the time and the row gets the same value for its
            // countdown.
            item.NextActivateTime = UtcNow() + std::chrono::seconds(item.TimeGapToBuy);
            row.SetNextActivateTime(item.NextActivateTime);
        }
        row.ApplyShopItemData(false);
        RefreshBattleImprovement();
        // The level and the waiting time are part of the record too.
        CloudManager::SaveToLocal();
    });
}

void ShopManager::Pay(ImprovementItemPriceType priceType, int64_t price, std::function<void()> onPaid) {
    Game& game = *Game::Instance;
    switch (priceType) {
        case ImprovementItemPriceType::GoldPrice:
            // A balance equal to the price is enough: 100 gold pays 100 and leaves 0, while 99
            // shows the toast and drops the completion. The money is taken before the completion
            // runs, so its redraw and save already see the lower balance.
            if (game.Gold() >= price) {
                game.SetGold(game.Gold() - price);
                onPaid();
            } else {
                ToastManager::Instance->ShowToast(
                    LanguageManager::Pick("<color=#ff0000>금화가 부족합니다</color>",
                                          "<color=#ff0000>Not enough Gold coins</color>"),
                    NOT_ENOUGH_TOAST_SECONDS);
            }
            return;
        case ImprovementItemPriceType::GemPrice:
        // Fixed prices are paid in gems, just like gem prices.
        case ImprovementItemPriceType::FixedPrice:
            if (game.Gem() >= price) {
                game.SetGem(game.Gem() - price);
                onPaid();
            } else {
                ToastManager::Instance->ShowToast(
                    LanguageManager::Pick("<color=#ffff00>보석이 부족합니다</color>",
                                          "<color=#ffff00>Not enough Gems</color>"),
                    NOT_ENOUGH_TOAST_SECONDS);
            }
            return;
        case ImprovementItemPriceType::AdPrice:
            // The price plays no part here; AdsManager receives the completion and decides when it
            // runs.
            AdsManager::Instance->ShowAd(std::move(onPaid));
            return;
    }
}

void ShopManager::RefreshBattleImprovement() {
    // Rows take their levels from the catalog: a purchase may have raised another item to its limit
    // (two items share the double-up cap), and that row must not stay purchasable.
    const Game& game = *Game::Instance;
    for (std::size_t i = 0; i < m_shopItemIndexMapper.size() && i < game.ItemProfiles.size(); ++i) {
        const ItemProfile& item = game.ItemProfiles[i];
        ShopItem& row = *m_shopItemIndexMapper[i];
        // Level and price are set only where the catalog has moved on, but every row is redrawn,
        // since one purchase can change the values that other descriptions show.
        if (row.Level() != item.Level) {
            row.SetLevel(item.Level, item.MaxLevel);
            row.SetPrice(game.PricePolicy.GetPrice(item, item.Level));
        }
        row.ApplyShopItemData(false);
    }
}

void ShopManager::CloseAllShops() {
    SoundManager::Instance->PlayUIClickSound();
    for (engine::GameObject* panel : shopPanels) panel->SetActive(false);
    // Forgetting the open panel makes the next ToggleShop for it open it again instead of closing
    // it.
    m_currentShopPanel = nullptr;
}

void ShopManager::ToggleShop(engine::GameObject* shopPanel) {
    SoundManager::Instance->PlayUIClickSound();
    // Pressing A opens A, pressing B then swaps A for B, and pressing B again lands here and
    // closes it.
    if (shopPanel == m_currentShopPanel) {
        for (engine::GameObject* panel : shopPanels) panel->SetActive(false);
        m_currentShopPanel = nullptr;
        return;
    }
    for (engine::GameObject* panel : shopPanels) {
        panel->SetActive(panel == shopPanel);
        if (panel == shopPanel) m_currentShopPanel = panel;
    }
}

}  // namespace game
