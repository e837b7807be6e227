/*
 * Draws one shop row and decides when its button can be pressed. The setters store level, limit
 * and waiting time; ApplyShopItemData then turns the stored state into pictures, texts, button
 * state and click handler, so it has to follow a change for the whole row to show it. Numbers in
 * the description are filled in from the live Game, which must exist before an unlocked row is
 * drawn. Between redraws LateUpdate keeps the countdown and the price colour current.
 */
#include "game/economy/ShopItem.h"

#include <algorithm>
#include <array>
#include <climits>
#include <chrono>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/core/SaturatingMath.h"
#include "game/economy/ItemCatalogPositions.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/NumberFormat.h"

namespace game {

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Percent(float value) { return NumberFormat::Fixed(value, 2) + "%"; }
std::string Yellow(const std::string& text) { return "<color=yellow>" + text + "</color>"; }

// Every _NEXT placeholder that AssignNumbers fills must be listed here too, or it would stay
// visible as raw text at the maximum level. The leading # keeps the names apart:
// #ATTACK_POWER_NEXT does not match inside #UNIT_ATTACK_POWER_NEXT, so the order is free.
constexpr std::array<std::string_view, 11> NEXT_PLACEHOLDERS{
    "#UNIT_ATTACK_POWER_NEXT", "#UNIT_ATTACK_SPEED_NEXT", "#ATTACK_POWER_NEXT", "#CRITICAL_RATE_NEXT",
    "#CRITICAL_DAMAGE_NEXT",   "#GOLD_RATE_NEXT",         "#SUPPLY_NEXT",       "#SPAWN_TIME_NEXT",
    "#MAG_TIME_NEXT",          "#GEM_TIME_NEXT",          "#FAST_RATE_NEXT"};

}  // namespace

void ShopItem::SetImageImage(const engine::Sprite& sprite, bool /*forceResize*/) {
    itemImage->sprite = sprite;
    itemImage->preserveAspect = true;
}

// Stores only; the level text and the limit show after the next ApplyShopItemData.
void ShopItem::SetLevel(int32_t level, int32_t maxLevel) {
    m_level = level;
    m_maxLevel = maxLevel;
}

// Blocks the button at once, without waiting for a redraw, but never enables it: that is left to
// ApplyShopItemData.
void ShopItem::SetNextActivateTime(UtcTime time) {
    m_nextActivateTime = time;
    if (IsWaiting()) itemPurchaseButton->interactable = false;
}

// The purchase limit after REBORN scaling. Up to three REBORNs it is the authored limit; from the
// fourth on it is multiplied by the count less 2, so a limit of 50 becomes 100 at four and 150 at
// five.
int32_t ShopItem::EffectiveMaxLevel() const {
    const int32_t reborns = Game::Instance->rebornCount;
    // The fixed positions belong to the item catalog. A hero row's index points into the hero
    // catalog, so it must not be tested against them.
    const bool keepsLimit = m_itemType != ImprovementItemType::UnitImprovement && m_index >= 0 &&
                            ItemCatalogPositions::KeepsUnscaledLimit(static_cast<std::size_t>(m_index));
    if (reborns < 4 || keepsLimit) return m_maxLevel;
    // Multiplied in 64 bits and capped, so a large limit cannot wrap to a negative one and close
    // the row.
    return static_cast<int32_t>(std::min<int64_t>(SaturatingMath::Multiply(m_maxLevel, reborns - 2), INT32_MAX));
}

// A stored limit of 0 means no limit and is tested before scaling. The comparison also holds for a
// level already above the limit.
bool ShopItem::IsAtMaxLevel() const { return m_maxLevel != 0 && m_level >= EffectiveMaxLevel(); }

// Says nothing about money; IsAffordable answers that separately.
bool ShopItem::CanPurchase() const { return !m_locked && !IsAtMaxLevel() && !(m_timeGap > 0 && IsWaiting()); }

bool ShopItem::IsAffordable() const {
    switch (m_priceType) {
        case ImprovementItemPriceType::GoldPrice: return Game::Instance->Gold() >= m_price;
        case ImprovementItemPriceType::GemPrice:
        case ImprovementItemPriceType::FixedPrice: return Game::Instance->Gem() >= m_price;
        case ImprovementItemPriceType::AdPrice: return true;
    }
    return true;
}

bool ShopItem::IsWaiting() const { return m_nextActivateTime > UtcNow(); }

// Shows one of the three currency pictures and hides the others; null hides them all. Pictures not
// set in the scene are skipped.
void ShopItem::ShowCurrency(engine::GameObject* shown) {
    for (engine::GameObject* picture : {goldPriceImage, gemPriceImage, adPriceImage}) {
        if (picture) picture->SetActive(picture == shown);
    }
}

// Redraws the whole row from the stored state. It may run any number of times, so each step sets
// its value outright instead of building on the last draw.
void ShopItem::ApplyShopItemData(bool isLocked) {
    m_locked = isLocked;
    if (isLocked) {
        itemImage->color = engine::Color::Black();
        itemName->SetText("? ? ?");
        itemDescription->SetText("");
        itemPrice->SetText("");
        itemPurchaseButton->onClick.RemoveAllListeners();
        // An empty button that looked pressable would invite a press that does nothing.
        itemPurchaseButton->interactable = false;
        ShowCurrency(nullptr);
        if (locked) locked->SetActive(true);
        return;
    }

    itemImage->color = engine::Color::White();
    const bool countsLevels =
        m_priceType == ImprovementItemPriceType::GoldPrice || m_priceType == ImprovementItemPriceType::GemPrice;
    itemLevel->SetText(countsLevels ? "Lv " + std::to_string(m_level) : "Lv 0");
    itemName->SetText(m_title);
    itemDescription->SetText(AssignNumbers(m_description));
    itemPurchaseButton->interactable = true;

    std::string price;
    switch (m_priceType) {
        case ImprovementItemPriceType::GoldPrice:
            ShowCurrency(goldPriceImage);
            price = NumberFormat::N0(m_price);
            break;
        case ImprovementItemPriceType::GemPrice:
        case ImprovementItemPriceType::FixedPrice:
            ShowCurrency(gemPriceImage);
            price = NumberFormat::N0(m_price);
            break;
        case ImprovementItemPriceType::AdPrice:
            ShowCurrency(adPriceImage);
            price = LanguageManager::Pick("광고 보기", "Watch Ad");
            break;
    }
    itemPrice->SetText(PRICE_INDENT + price);

    if (m_onPurchase) {
        // Old handlers go first because redraws repeat, even every frame for a timed item that is
        // not waiting. Without this, one press would buy once per redraw.
        itemPurchaseButton->onClick.RemoveAllListeners();
        itemPurchaseButton->onClick.AddListener([this] { m_onPurchase(); });
    }
    if (locked) locked->SetActive(false);

    // These states override the enabled button and the price set above, so they have to come after
    // them. At the limit the handler is removed as well.
    if (IsAtMaxLevel()) {
        itemPurchaseButton->onClick.RemoveAllListeners();
        itemPurchaseButton->interactable = false;
        itemPrice->SetText(PRICE_INDENT + LanguageManager::Pick("최대 레벨 도달", "Max Level"));
    } else if (m_timeGap > 0 && IsWaiting()) {
        // A row redrawn while it waits (a restored record, a hidden shop) shows its countdown at once.
        itemPurchaseButton->interactable = false;
        itemPrice->SetText(CountdownText());
    }
    TintPrice();
}

// Fills the placeholders of a description: _CURRENT with today's values, _NEXT with the values
// after one more purchase. An index outside the catalogs returns the text untouched.
std::string ShopItem::AssignNumbers(const std::string& description) const {
    const std::string unit = LanguageManager::Pick("초", "s");
    const std::string maxText =
        LanguageManager::Pick("<color=yellow>강화불가</color>", "<color=yellow>Max</color>");
    const Game& game = *Game::Instance;
    const bool heroRow = m_itemType == ImprovementItemType::UnitImprovement;
    const std::size_t catalogSize = heroRow ? game.HeroProfiles.size() : game.ItemProfiles.size();
    if (m_index < 0 || static_cast<std::size_t>(m_index) >= catalogSize) return description;
    // The content check keeps the hero catalog at least as long as the item catalog.
    if (static_cast<std::size_t>(m_index) >= game.HeroProfiles.size()) return description;
    const auto index = static_cast<std::size_t>(m_index);

    std::string text = description;
    // Language texts may spell a line break as a backslash and an n; this makes it a real one.
    ReplaceAll(text, "\\n", "\n");

    const Improvement& total = *game.TotalImprovement;
    const HeroProfile& hero = game.HeroProfiles[index];
    ReplaceAll(text, "#ATTACK_POWER_CURRENT", Percent(total.attackPower));
    ReplaceAll(text, "#CRITICAL_RATE_CURRENT", Percent(total.criticalRate));
    ReplaceAll(text, "#CRITICAL_DAMAGE_CURRENT", Percent(Game::CRITICAL_DAMAGE_BASE + total.criticalDamage));
    ReplaceAll(text, "#GOLD_RATE_CURRENT", Percent(total.moreGoldRate));
    ReplaceAll(text, "#SUPPLY_CURRENT", std::to_string(total.maxUnitCount));
    ReplaceAll(text, "#SPAWN_TIME_CURRENT", NumberFormat::Fixed(total.spawnTime, 2) + unit);
    ReplaceAll(text, "#MAG_TIME_CURRENT", NumberFormat::Fixed(Improvement::MAGNETIC_TIME_BASE + total.magneticTime, 2) + unit);
    ReplaceAll(text, "#GEM_TIME_CURRENT", NumberFormat::Fixed(Improvement::GEM_TIME_BASE + total.gemTime, 2) + unit);
    ReplaceAll(text, "#FAST_RATE_CURRENT", Percent(total.fastImprovementRate));
    // Level 0 already counts once: an AttackPower of 10 at Level 2 shows 30 here and 40 as the
    // next value. The level is widened before adding so that the sum cannot overflow.
    ReplaceAll(text, "#UNIT_ATTACK_POWER_CURRENT",
               std::to_string(SaturatingMath::Multiply(hero.AttackPower, int64_t{hero.Level} + 1)));
    ReplaceAll(text, "#UNIT_ATTACK_SPEED_CURRENT",
               NumberFormat::Fixed(Game::AttackTimeWithUnitLevel(m_level, hero.AttackTime), 2) + unit);

    // Nothing can follow at the limit, so every next value reads as the maximum text, and the item
    // lookup below is not needed.
    if (IsAtMaxLevel()) {
        for (std::string_view placeholder : NEXT_PLACEHOLDERS) ReplaceAll(text, placeholder, maxText);
        return text;
    }
    ReplaceAll(text, "#UNIT_ATTACK_POWER_NEXT",
               Yellow(std::to_string(SaturatingMath::Multiply(hero.AttackPower, int64_t{hero.Level} + 2))));
    ReplaceAll(text, "#UNIT_ATTACK_SPEED_NEXT",
               Yellow(NumberFormat::Fixed(Game::AttackTimeWithUnitLevel(m_level + 1, hero.AttackTime), 2) + unit));
    // The hero catalog may be the longer one. A hero row past the end of the item catalog stops
    // here, with its unit values filled, before the item is read.
    if (index >= game.ItemProfiles.size()) return text;

    const ItemProfile& item = game.ItemProfiles[index];
    ReplaceAll(text, "#ATTACK_POWER_NEXT", Yellow(Percent(total.attackPower + item.AttackPower)));
    ReplaceAll(text, "#CRITICAL_RATE_NEXT", Yellow(Percent(total.criticalRate + item.CriticalRate)));
    ReplaceAll(text, "#CRITICAL_DAMAGE_NEXT",
               Yellow(Percent(Game::CRITICAL_DAMAGE_BASE + total.criticalDamage + item.CriticalDamage)));
    ReplaceAll(text, "#GOLD_RATE_NEXT", Yellow(Percent(total.moreGoldRate + item.MoreGoldRate)));
    // Added in 64 bits, so a population limit near the 32-bit maximum does not wrap.
    ReplaceAll(text, "#SUPPLY_NEXT", Yellow(std::to_string(int64_t{total.maxUnitCount} + item.MaxUnitCount)));
    ReplaceAll(text, "#SPAWN_TIME_NEXT", Yellow(NumberFormat::Fixed(total.spawnTime + item.SpawnTime, 2) + unit));
    ReplaceAll(text, "#MAG_TIME_NEXT",
               Yellow(NumberFormat::Fixed(Improvement::MAGNETIC_TIME_BASE + total.magneticTime + item.MagneticTime, 2) + unit));
    ReplaceAll(text, "#GEM_TIME_NEXT",
               Yellow(NumberFormat::Fixed(Improvement::GEM_TIME_BASE + total.gemTime + item.GemTime, 2) + unit));
    ReplaceAll(text, "#FAST_RATE_NEXT", Yellow(Percent(total.fastImprovementRate + item.FastImprovementRate)));
    return text;
}

// Meant for a row that is still waiting, which both callers check first. With 93,784 seconds left,
// a day and 2:03:04, it shows 02:03:04.
std::string ShopItem::CountdownText() const {
    using namespace std::chrono;
    // Part seconds are cut off, so the last second of the wait reads 00:00:00.
    const auto remaining = duration_cast<seconds>(m_nextActivateTime - UtcNow()).count();
    // Whole days are not shown: the hours run 0 to 23.
    const int64_t hours = remaining / 3600 % 24;
    const int64_t minutes = remaining / 60 % 60;
    return std::string(PRICE_INDENT) + "<color=#cccccc>" + NumberFormat::D2(hours) + ":" +
           NumberFormat::D2(minutes) + ":" + NumberFormat::D2(remaining % 60) + "</color>";
}

// Only a real price can turn to the unaffordable colour; the locked, maximum level and countdown
// texts keep the normal one. The test mirrors CanPurchase, so a new reason to refuse a purchase
// belongs in both.
void ShopItem::TintPrice() {
    const bool showsPrice = !m_locked && !IsAtMaxLevel() && !(m_timeGap > 0 && IsWaiting());
    itemPrice->color = !showsPrice || IsAffordable() ? AFFORDABLE_PRICE : UNAFFORDABLE_PRICE;
}

void ShopItem::LateUpdate() {
    if (m_timeGap > 0) {
        if (IsWaiting()) {
            itemPurchaseButton->interactable = false;
            itemPrice->SetText(CountdownText());
        } else {
            // The wait is over: the full redraw brings back the price, the handler and the enabled
            // button that the countdown had replaced.
            ApplyShopItemData(false);
        }
    }
    // Repeated each frame because gold and gems change without the row being told.
    TintPrice();
}

}  // namespace game
