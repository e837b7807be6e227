#pragma once
// Builds the gem store: its panel (the four gem products with the store's prices, each row's price
// button a purchase button of the purchase service) on the overlay canvas, and the button that opens
// it, laid over the HUD's gem counter with a "+" on the gem.
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace platform {
class InAppPurchases;
}

namespace game {

class GUIController;
class IAPShop;

class IAPShopBuilder {
public:
    // purchases may be null: the prices then read "-" and the buttons do nothing.
    static IAPShop& Build(engine::GameObject& canvas, platform::InAppPurchases* purchases);
    static engine::Button& BuildOpenButton(GUIController& hud, IAPShop& shop);
};

}  // namespace game
