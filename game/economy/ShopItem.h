#pragma once
// One row of a shop: a hero's level-up or an improvement item. It shows a picture, a title, the level,
// a description whose placeholders hold the player's current and next values, and the price with the
// picture of its currency; its button runs the purchase action the shop manager gave it. The row keeps
// copies of what it shows: callers set them and then call ApplyShopItemData to redraw. It also keeps
// the purchase limit (disabled at the maximum level), the countdown of items that must wait after a
// purchase, and tints a price the player cannot pay.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/economy/ImprovementItemPriceType.h"
#include "game/economy/ImprovementItemType.h"
#include "game/economy/UtcTime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

class ShopItem : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* PRICE_INDENT = "     ";  // room for the currency picture before the price
    static constexpr engine::Color AFFORDABLE_PRICE = engine::Color::White();
    static constexpr engine::Color UNAFFORDABLE_PRICE = engine::Color::Hex(0xFF6E6E);

    // Parts of the row, set by the row's template.
    engine::Image* itemImage = nullptr;
    engine::Label* itemName = nullptr;
    engine::Label* itemLevel = nullptr;
    engine::Label* itemDescription = nullptr;
    engine::Label* itemPrice = nullptr;
    engine::GameObject* goldPriceImage = nullptr;
    engine::GameObject* gemPriceImage = nullptr;
    engine::GameObject* adPriceImage = nullptr;
    engine::Button* itemPurchaseButton = nullptr;
    engine::GameObject* locked = nullptr;

    // The picture fits the row's frame: the pixel art is drawn small and shown large, so its own pixel
    // size says nothing about the size it should have on screen.
    void SetImageImage(const engine::Sprite& sprite, bool forceResize);
    void SetIndex(int32_t index) { m_index = index; }
    void SetLevel(int32_t level, int32_t maxLevel);
    void SetTitle(std::string title) { m_title = std::move(title); }
    void SetDescription(std::string description) { m_description = std::move(description); }
    void SetItemType(ImprovementItemType type) { m_itemType = type; }
    void SetPriceType(ImprovementItemPriceType type) { m_priceType = type; }
    void SetPrice(int64_t price) { m_price = price; }
    void SetTimeGap(int32_t seconds) { m_timeGap = seconds; }
    // A time in the future disables the button until it has passed.
    void SetNextActivateTime(UtcTime time);
    void SetOnPurchase(Action action) { m_onPurchase = std::move(action); }

    // Redraws the row from its fields; a locked row (an undiscovered hero) shows nothing of it.
    void ApplyShopItemData(bool isLocked);
    // The description template with its placeholders filled and its "\n" pairs made line breaks.
    std::string AssignNumbers(const std::string& description) const;

    int32_t Index() const { return m_index; }
    int32_t Level() const { return m_level; }
    int64_t Price() const { return m_price; }
    ImprovementItemPriceType PriceType() const { return m_priceType; }
    ImprovementItemType ItemType() const { return m_itemType; }
    // The purchase limit with the REBORN scaling applied; 0 means none.
    int32_t EffectiveMaxLevel() const;
    bool IsAtMaxLevel() const;
    // A purchase would be accepted now: unlocked, below the limit, no countdown running.
    bool CanPurchase() const;
    bool IsLocked() const { return m_locked; }
    // Whether the player has the price in the row's currency (ad rows always can).
    bool IsAffordable() const;

protected:
    // The countdown and the price's colour, after each frame's updates.
    void LateUpdate() override;

private:
    bool IsWaiting() const;
    std::string CountdownText() const;
    void ShowCurrency(engine::GameObject* shown);
    void TintPrice();

    int32_t m_index = 0;
    int32_t m_level = 0;
    int32_t m_maxLevel = 0;
    std::string m_title;
    std::string m_description;
    int32_t m_timeGap = 0;
    UtcTime m_nextActivateTime = MIN_UTC_TIME;
    ImprovementItemType m_itemType = ImprovementItemType::UnitImprovement;
    ImprovementItemPriceType m_priceType = ImprovementItemPriceType::GoldPrice;
    int64_t m_price = 0;
    Action m_onPurchase;

    bool m_locked = false;
};

}  // namespace game
