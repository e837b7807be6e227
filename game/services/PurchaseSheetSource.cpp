#include "game/services/PurchaseSheetSource.h"

#include <string>
#include <string_view>

#include "game/locale/LanguageManager.h"
#include "game/services/IAPShop.h"
#include "game/ui/CurrencyLook.h"
#include "platform/StandInPurchases.h"

namespace game {

namespace {

using engine::Theme;

}  // namespace

std::optional<StandInSheetView> PurchaseSheetSource::Pending() {
    const auto& pending = store_.PendingPurchase();
    if (!pending) return std::nullopt;
    // With no shop instance, the title carried by the purchase itself serves as the name.
    const std::string name = IAPShop::Instance ? IAPShop::Instance->ProductName(*pending) : pending->title;
    StandInSheetView view;
    view.icon = CurrencyLook::Gem();
    view.title = LanguageManager::Pick("결제 확인", "Confirm Payment");
    view.message = LanguageManager::Pick(
        name + "\n" + pending->priceText + "\n\n테스트 결제이며 실제로 청구되지 않습니다.",
        name + "\n" + pending->priceText + "\n\nA test payment: nothing is charged.");
    // The buttons capture the store, not this source, so the store must outlive the sheet.
    platform::StandInPurchases& store = store_;
    view.buttons.push_back({LanguageManager::Pick("취소", "Cancel"), Theme::ButtonStyle::Neutral,
                            [&store] { store.CancelPurchase(); }});
    view.buttons.push_back({LanguageManager::Pick("결제", "Pay"), Theme::ButtonStyle::Primary,
                            [&store] { store.CompletePurchase(); }});
    return view;
}

}  // namespace game
