#pragma once
// The four shops of the main scene: the hero shop (one row per hero type, level-ups paid in gold) and
// the battle, support and gold shops (one row per item of the item catalog, paid in gold, gems or a
// watched ad). It builds the rows when the scene starts, opens and closes the panels, and runs every
// purchase: ask (unless the player turned that off), take the price or show the ad, then apply the
// purchase and redraw the rows. A purchase is taken only while its row accepts one, so a level is
// never paid twice and nothing is paid for a row at its limit or still waiting.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/economy/ImprovementItemPriceType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct HeroProfile;
struct ItemProfile;
class ShopItem;

class ShopManager : public engine::Component {
public:
    static constexpr int32_t UNIT_IMPROVEMENT_MAX_LEVEL = 400;
    // Whether a purchase asks first ("ASK_BEFORE_BUYING", on unless the player turned it off).
    static constexpr const char* ASK_BEFORE_BUYING_KEY = "ASK_BEFORE_BUYING";

    static inline ShopManager* Instance = nullptr;

    // Set in the scene.
    std::vector<engine::GameObject*> shopPanels;
    engine::Transform* unitImprovementShopContent = nullptr;
    engine::Transform* battleImprovementShopContent = nullptr;
    engine::Transform* itemImprovementShopContent = nullptr;
    engine::Transform* goldShopContent = nullptr;
    engine::Prefab shopItemTemplate;  // a row; the rows are copies of it

    ShopItem* GetUnitItemByIndex(int32_t index) const;
    ShopItem* GetShopItemByIndex(int32_t index) const;
    static int64_t CalculateUnitPrice(int32_t unitNumber, int32_t currentLevel);

    // Redraws every item row with the aggregate and the catalog levels of now.
    void RefreshBattleImprovement();
    void CloseAllShops();
    // Opens the panel, or closes it when it is the open one.
    void ToggleShop(engine::GameObject* shopPanel);
    engine::GameObject* CurrentShopPanel() const { return m_currentShopPanel; }

    static bool AskBeforeBuying();
    static void SetAskBeforeBuying(bool ask);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildUpUnitImprovementShop();
    void BuildUpItemImprovementShops();
    ShopItem& AddRow(engine::Transform& content);
    // The row's button: asks first when the player wants that, else buys at once; holding it buys
    // again while the price can be paid.
    void BindPurchase(ShopItem& row, std::function<void()> ask, std::function<void()> buy);
    void BuyUnitLevel(ShopItem& row, int32_t number);
    void BuyItem(ShopItem& row, int32_t index);
    void Pay(ImprovementItemPriceType priceType, int64_t price, std::function<void()> onPaid);

    engine::GameObject* m_currentShopPanel = nullptr;
    std::vector<ShopItem*> m_unitItemIndexMapper;
    std::vector<ShopItem*> m_shopItemIndexMapper;
};

}  // namespace game
