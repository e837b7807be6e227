#include "game/services/IAPShop.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/StoreSystem.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/save/PersistentData.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToastManager.h"
#include "platform/InAppPurchases.h"

namespace game {

namespace {

using platform::PurchaseProcessingResult;

void Toast(const std::string& message) {
    if (ToastManager::Instance) ToastManager::Instance->ShowToast(message, 2);
}

}  // namespace

IAPShop::IAPShop(std::string_view prefix)
    : GEM_1000(std::string(prefix) + ".gem1000"),
      GEM_7500(std::string(prefix) + ".gem7500"),
      GEM_15000(std::string(prefix) + ".gem15000"),
      GEM_70000(std::string(prefix) + ".gem70000") {}

std::vector<platform::Product> IAPShop::StandInCatalog(std::string_view prefix) {
    const IAPShop ids(prefix);
    return {{ids.GEM_1000, "1,000 Gems", "$0.99"},
            {ids.GEM_7500, "7,500 Gems", "$4.99"},
            {ids.GEM_15000, "15,000 Gems", "$9.99"},
            {ids.GEM_70000, "70,000 Gems", "$39.99"}};
}

void IAPShop::Awake() { Instance = this; }

// Purchases waiting from an earlier launch arrive through the queue, after every Start of the scene
// has run, so the live game they add to is the one restored from the record.
// A purchase handed over after the scene has gone is left for the next one.
void IAPShop::Start() {
    if (!purchases) return;
    const std::weak_ptr<bool> alive = alive_;
    purchases->SetListener(
        [this, alive](const platform::Product& product) {
            return alive.lock() ? OnPurchaseComplete(product) : PurchaseProcessingResult::Pending;
        },
        [this, alive](const platform::Product& product, platform::PurchaseFailureReason reason) {
            if (alive.lock()) OnPurchaseFailed(product, reason);
        });
}

// The service may be gone already (the app ends its services before its scene), so it is not called here.
void IAPShop::OnDestroy() {
    alive_.reset();
    if (Instance == this) Instance = nullptr;
}

void IAPShop::OpenIAPShop() {
    SoundManager::Instance->PlayUIClickSound();
    if (IAPShopPanel) IAPShopPanel->SetActive(true);
}

void IAPShop::CloseIAPShop() {
    SoundManager::Instance->PlayUIClickSound();
    if (IAPShopPanel) IAPShopPanel->SetActive(false);
}

std::optional<int64_t> IAPShop::GemsOf(const std::string& productId) const {
    if (productId == GEM_1000) return 1000;
    if (productId == GEM_7500) return 7500;
    if (productId == GEM_15000) return 15000;
    if (productId == GEM_70000) return 70000;
    return std::nullopt;
}

std::string IAPShop::ProductName(const platform::Product& product) const {
    const std::optional<int64_t> gems = GemsOf(product.id);
    if (!gems) return product.title;
    const std::string amount = NumberFormat::N0(*gems);
    return LanguageManager::Pick("보석 " + amount + "개", amount + " Gems");
}

PurchaseProcessingResult IAPShop::OnPurchaseComplete(const platform::Product& product) {
    engine::Log::Info("Buy: " + product.id);
    const std::optional<int64_t> amount = GemsOf(product.id);
    if (!amount) {
        Toast(LanguageManager::Pick("알 수 없는 상품입니다", "Unknown Item"));
        return PurchaseProcessingResult::Complete;
    }
    // The granted ids are kept one a line: an id with a line break could pass for others.
    if (product.transactionId.find_first_of("\r\n") != std::string::npos) {
        engine::Log::Error("Buy: " + product.id + " has a transaction id with a line break; left with the store");
        return PurchaseProcessingResult::Pending;
    }
    if (!product.transactionId.empty() && WasGranted(product.transactionId)) {
        engine::Log::Info("Buy: " + product.id + " (" + product.transactionId + ") was granted already");
        return PurchaseProcessingResult::Complete;
    }
    // Without the live game and its record nothing could be kept: leave the purchase for the next launch.
    if (!Game::Instance || !EnemyGenerator::Instance || PersistentData::IsApplying()) {
        return PurchaseProcessingResult::Pending;
    }
    Game::Instance->SetGem(Game::Instance->Gem() + *amount);
    SoundManager::Instance->PlayCoinUseSound();
    const std::string count = NumberFormat::N0(*amount);
    Toast(LanguageManager::Pick("보석 " + count + "개 구매 완료!", "Purchase Complete " + count + " Gems!"));
    // Handed to the store's writer together with the record, so both land in one commit.
    if (!product.transactionId.empty()) RecordGranted(product.transactionId);
    CloudManager::SaveToLocal();
    if (!engine::StoreSystem::SaveDurablyNow()) {
        engine::Log::Error("Buy: " + product.id + " granted but not yet stored; the store will hand it over again");
        return PurchaseProcessingResult::Pending;
    }
    return PurchaseProcessingResult::Complete;
}

void IAPShop::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
    engine::Log::Info("Buy Fail: " + product.id + " / Reason: " + std::string(platform::ToString(reason)));
}

bool IAPShop::WasGranted(const std::string& transactionId) {
    std::istringstream granted(engine::StoreSystem::Store().GetString(GRANTED_PURCHASES_KEY));
    for (std::string line; std::getline(granted, line);) {
        if (line == transactionId) return true;
    }
    return false;
}

void IAPShop::RecordGranted(const std::string& transactionId) {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    store.SetString(GRANTED_PURCHASES_KEY, store.GetString(GRANTED_PURCHASES_KEY) + transactionId + "\n");
}

}  // namespace game
