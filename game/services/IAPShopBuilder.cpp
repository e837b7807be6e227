/*
 * Builds the gem store's window and the HUD button that opens it. Build comes first, since the
 * open button needs the shop it returns; it hangs the shop on a root object, fills a child panel
 * with one row per gem product and leaves that panel hidden. Prices and the state of the price
 * buttons are read from the purchase service once, while the rows are built, so its products
 * should be listed by then. Clicks go to the service for a purchase and to the shop for opening
 * and closing.
 */
#include "game/services/IAPShopBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/system/AppInfo.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/services/IAPShop.h"
#include "game/ui/CurrencyLook.h"
#include "game/services/ServicesArt.h"
#include "game/ui/CurrencyLook.h"
#include "game/ui/GUIController.h"
#include "game/ui/LocaleWidgets.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/SoundManager.h"
#include "platform/InAppPurchases.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 WINDOW{620, 880};
constexpr float ROW_HEIGHT = 146;
// Four rows of 146 starting 128 below the top end at 712 of the window's 880, which leaves 168 for
// the Close button; a fifth would end at 858 and take its place.
constexpr float FIRST_ROW_Y = -128;
constexpr engine::Vector2 PRICE_BUTTON{200, 92};
constexpr float HUD_ICON_SIZE = 52;  // the HUD's gem icon, left of its count

// One product: the gem (larger for larger packs), its amount, and its price button.
void ProductRow(engine::GameObject& window, int index, const std::string& productId, int64_t gems,
                platform::InAppPurchases* purchases) {
    engine::Image& row = Theme::Box(window, "Product", Theme::ROW);
    engine::RectTransform& rect = Theme::RectOf(row.gameObject());
    rect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    // The width is relative to the stretched anchors, so -60 leaves 30 free on each side; the
    // height gives up the spacing that separates this row from the next.
    rect.sizeDelta = {-60, ROW_HEIGHT - Theme::SPACING};
    rect.anchoredPosition = {0, FIRST_ROW_Y - ROW_HEIGHT * static_cast<float>(index)};
    row.raycastTarget = false;

    auto& gem = Theme::Element(row.gameObject(), "Gem").AddComponent<engine::Image>();
    // The sizes run 64, 76, 88, 100. Taking half the size off the x offset keeps the gems of all
    // rows centred on x = 70: the smallest starts at 38, the largest at 20.
    const float size = 64 + 12 * static_cast<float>(index);
    Theme::RectOf(gem.gameObject()).Place({0, 0.5f}, {size, size}, {70 - size / 2, 0});
    gem.sprite = CurrencyLook::Gem();
    if (!gem.sprite.texture) gem.color = CurrencyLook::GEM;
    gem.preserveAspect = true;
    gem.raycastTarget = false;

    const std::string amount = NumberFormat::N0(gems);
    engine::Label& name =
        LocaleWidgets::Text(row.gameObject(), "Amount", "보석 " + amount + "개", amount + " Gems", Theme::TextRole::Body);
    name.fontSize = Theme::BUTTON_SIZE;
    name.bold = true;
    name.alignment = engine::TextAnchor::MiddleLeft;
    name.wrap = false;
    name.bestFit = true;
    // The text starts at 150, clear of the largest gem's right edge at 120, and stops 240 short of
    // the right: the button's 200, its 20 margin and a gap of 20.
    Theme::RectOf(name.gameObject()).Stretch(150, 10, PRICE_BUTTON.x + 40, 10);

    // Points into the service's own list, so it is used only while the row is built; the click
    // handler keeps a copy of the id instead.
    const platform::Product* product = nullptr;
    if (purchases) {
        const auto& products = purchases->Products();
        const auto found = std::find_if(products.begin(), products.end(),
                                        [&](const platform::Product& p) { return p.id == productId; });
        if (found != products.end()) product = &*found;
    }
    engine::Button& price = Theme::MakeButton(row.gameObject(), "Price", product ? product->priceText : "-",
                                              Theme::ButtonStyle::Primary, PRICE_BUTTON);
    Theme::RectOf(price.gameObject()).Place({1, 0.5f}, PRICE_BUTTON, {-20, 0});
    // The handler below calls purchases without a check. With no service, product stays null and
    // the button is disabled, as it is for an id the service does not list.
    price.interactable = product != nullptr;
    price.onClick.AddListener([purchases, productId] {
        SoundManager::Instance->PlayUIClickSound();
        purchases->Purchase(productId);
    });
}

}  // namespace

IAPShop& IAPShopBuilder::Build(engine::GameObject& canvas, platform::InAppPurchases* purchases) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "IAPShop");
    Theme::RectOf(root).Stretch();
    auto& shop = root.AddComponent<IAPShop>(engine::AppInfo::Identifier());
    // Has to be set before the shop's Start, which registers for purchase results only if a
    // service is there.
    shop.purchases = purchases;

    engine::GameObject& panel = Theme::Backdrop(root, "IAPShopPanel").gameObject();
    engine::GameObject& window = Theme::Panel(panel, "Window").gameObject();
    Theme::RectOf(window).Place({0.5f, 0.5f}, WINDOW);

    engine::Label& title = LocaleWidgets::Text(window, "Title", "보석 상점", "Gem Store", Theme::TextRole::Heading);
    engine::RectTransform& titleRect = Theme::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    titleRect.sizeDelta = {-60, 80};
    titleRect.anchoredPosition = {0, -30};

    // Smallest pack first, as the row index also sets the gem's size. GemsOf is dereferenced
    // unchecked, so an id added here needs its amount there too.
    const std::string* ids[] = {&shop.GEM_1000, &shop.GEM_7500, &shop.GEM_15000, &shop.GEM_70000};
    for (int i = 0; i < 4; ++i) ProductRow(window, i, *ids[i], *shop.GemsOf(*ids[i]), purchases);

    engine::Button& close = LocaleWidgets::Button(window, "Close", "닫기", "Close", Theme::ButtonStyle::Neutral);
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, {260, Theme::BUTTON.y}, {0, 36});
    close.onClick.AddListener([&shop] { shop.CloseIAPShop(); });

    shop.IAPShopPanel = &panel;
    // Only the panel is hidden, not the root that holds the shop, so closing the store does not
    // deactivate the shop itself.
    panel.SetActive(false);
    return shop;
}

engine::Button& IAPShopBuilder::BuildOpenButton(GUIController& hud, IAPShop& shop) {
    // The HUD must already have its gem count, placed under a parent, since both are dereferenced
    // here.
    engine::GameObject& bar = hud.gemText->gameObject().transform().parent()->gameObject();
    engine::Scene::ConstructionScope scope(bar.scene());
    const engine::RectTransform& count = Theme::RectOf(hud.gemText->gameObject());
    engine::GameObject* iconObject = bar.Find("GemIcon");
    const engine::Vector2 iconSize = iconObject ? Theme::RectOf(*iconObject).sizeDelta : engine::Vector2{HUD_ICON_SIZE, HUD_ICON_SIZE};
    // Without an icon object its place is worked out from the count: a count at x = 80 gives 80 -
    // 52 - 10 = 18.
    const float left = iconObject ? Theme::RectOf(*iconObject).anchoredPosition.x : count.anchoredPosition.x - HUD_ICON_SIZE - 10;

    // Invisible, over the gem and its count (wherever the HUD puts them), so the whole counter is the button.
    engine::GameObject& area = Theme::Element(bar, "GemStoreButton");
    const float height = std::max(iconSize.y, count.sizeDelta.y) + 16;
    // Reaches from the icon's left edge to the count's right edge: with left at 18 and a count 120
    // wide at 80, the width is 182.
    Theme::RectOf(area).Place({0, 0.5f}, {count.anchoredPosition.x + count.sizeDelta.x - left, height},
                              {left, count.anchoredPosition.y});
    auto& catcher = area.AddComponent<engine::Image>();
    // Fully transparent, yet still the graphic that receives the clicks for the button.
    catcher.color = engine::Color(1, 1, 1, 0);
    auto& button = area.AddComponent<engine::Button>();
    button.targetGraphic = &catcher;
    button.onClick.AddListener([&shop] { shop.OpenIAPShop(); });

    auto& plus = Theme::Element(area, "Plus").AddComponent<engine::Image>();
    // A small badge hung on the gem's lower right corner, so the gem itself still shows.
    const float badge = std::round(iconSize.x * 0.6f);
    // For an icon 52 wide the badge is 31: it starts near x = 38, so 45% of it covers the icon,
    // and it hangs about 6 below the icon's lower edge.
    Theme::RectOf(plus.gameObject()).Place({0, 0.5f}, {badge, badge}, {iconSize.x - 0.45f * badge, 0.3f * badge - iconSize.y / 2});
    plus.sprite = ServicesArt::PlusBadge();
    plus.raycastTarget = false;
    return button;
}

}  // namespace game
