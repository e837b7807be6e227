#pragma once
// The gem store: opens and closes its panel, and turns a paid purchase of one of the four gem products
// into gems. The panel's product buttons are the purchase service's; the service reports each outcome
// here, and hands a paid purchase over again (at the next launch if need be) until it is answered
// Complete.
//
// A purchase is answered Complete only once its gems are on disk: the grant and the purchase's
// transaction id go to the store in one commit, so a purchase handed over twice (the game killed after
// the commit, before the store heard) is recognised and granted once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/PurchaseTypes.h"

namespace engine {
class GameObject;
}

namespace platform {
class InAppPurchases;
}

namespace game {

class IAPShop : public engine::Component {
public:
    // The transaction ids already granted, one a line.
    static constexpr const char* GRANTED_PURCHASES_KEY = "GRANTED_PURCHASES";

    static inline IAPShop* Instance = nullptr;

    // Set by the scene.
    engine::GameObject* IAPShopPanel = nullptr;
    platform::InAppPurchases* purchases = nullptr;

    const std::string GEM_1000, GEM_7500, GEM_15000, GEM_70000;

    // prefix: the app's reverse-domain identifier that the product ids start with.
    explicit IAPShop(std::string_view prefix);

    void OpenIAPShop();
    void CloseIAPShop();
    platform::PurchaseProcessingResult OnPurchaseComplete(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason);

    // The gems of one of the four products; nothing for any other id.
    std::optional<int64_t> GemsOf(const std::string& productId) const;
    // What a product is called in the player's language ("7,500 Gems"), else its store title.
    std::string ProductName(const platform::Product& product) const;

    // The four products with their prices, as the stand-in store is set up.
    static std::vector<platform::Product> StandInCatalog(std::string_view prefix);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool WasGranted(const std::string& transactionId);
    static void RecordGranted(const std::string& transactionId);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
