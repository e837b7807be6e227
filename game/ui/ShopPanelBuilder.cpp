/*
 * Builds four hidden shop windows of one design with a bottom bar button for each, and gives the
 * ShopManager what it needs to run them: the panels, the list contents and the row template. Three
 * arrays describe the shops, and the same index stands for the same shop in each. The lists are
 * left without rows here. The listeners of the close and bar buttons hold a reference to the
 * manager, so it must outlive them.
 */
#include "game/ui/ShopPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/art/ArtLibrary.h"
#include "game/economy/ShopManager.h"
#include "game/ui/BackClosable.h"
#include "game/ui/BottomBarBuilder.h"
#include "game/ui/LocaleWidgets.h"
#include "game/ui/ShopItemPrefab.h"

namespace game {

namespace {

using engine::Theme;

constexpr float HEADER_HEIGHT = 84;
constexpr engine::Vector2 CLOSE_BUTTON{150, 68};
constexpr float ROW_SPACING = 10;

// What differs between shops: the object name, the window's title, and the shorter caption and the
// icon of its bar button.
struct ShopLook {
    const char* name;
    const char* titleKo;
    const char* titleEn;
    const char* captionKo;
    const char* captionEn;
    engine::Sprite icon;
};

// A shop's window, hidden, with its list's content for the rows.
engine::GameObject& Panel(engine::GameObject& canvas, const ShopLook& look, ShopManager& shops,
                          engine::Transform*& content) {
    engine::GameObject& panel = Theme::Panel(canvas, look.name).gameObject();
    engine::RectTransform& rect = Theme::RectOf(panel);
    rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
    rect.sizeDelta = {ShopPanelBuilder::PANEL.width, ShopPanelBuilder::PANEL.height};
    // PANEL.y counts downwards from the canvas's top-left corner while the anchored position
    // counts upwards, hence the minus.
    rect.anchoredPosition = {ShopPanelBuilder::PANEL.x, -ShopPanelBuilder::PANEL.y};

    engine::Label& title = LocaleWidgets::Text(panel, "Title", look.titleKo, look.titleEn, Theme::TextRole::Heading);
    title.alignment = engine::TextAnchor::MiddleLeft;
    title.bestFit = true;
    title.wrap = false;
    engine::RectTransform& titleRect = Theme::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0, 1});
    // Leaves room for the close button: the title starts at 32 and ends 178 before the right edge,
    // and the button begins at 22 + 150 = 172.
    titleRect.sizeDelta = {-(36 + CLOSE_BUTTON.x + 24), HEADER_HEIGHT - 12};
    titleRect.anchoredPosition = {32, -10};

    engine::Button& close = LocaleWidgets::Button(panel, "Close", "닫기", "Close", Theme::ButtonStyle::Neutral, CLOSE_BUTTON);
    Theme::RectOf(close.gameObject()).Place({1, 1}, CLOSE_BUTTON, {-22, -12});
    close.onClick.AddListener([&shops] { shops.CloseAllShops(); });
    BackClosable::Join(panel, close);

    engine::Image& well = Theme::Box(panel, "List", Theme::WELL);
    well.raycastTarget = false;
    // The list starts 90 below the top, clear of the title, which ends at 82, and the close
    // button, which ends at 80.
    Theme::RectOf(well.gameObject()).Stretch(18, 18, 18, HEADER_HEIGHT + 6);
    Theme::ScrollList list = Theme::MakeScrollList(well.gameObject(), "ScrollView", ROW_SPACING,
                                                   {ROW_SPACING, ROW_SPACING, ROW_SPACING, ROW_SPACING});
    Theme::RectOf(list.scroll.gameObject()).Stretch(4, 4, 4, 4);
    // Goes straight into the caller's ShopManager field, since content is a reference to that
    // pointer.
    content = &list.content.transform();

    panel.SetActive(false);
    return panel;
}

}  // namespace

void ShopPanelBuilder::Build(engine::GameObject& canvas, engine::GameObject& bottomBar, ShopManager& shops) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    const ShopLook looks[] = {
        {"UnitImprovementShop", "용사 강화", "Hero Improvement", "용사", "Heroes", ArtLibrary::HeroSprite(2)},
        {"BattleImprovementShop", "전투 강화", "Battle Improvement", "전투", "Battle", ArtLibrary::IconSprite(Icon::Attack)},
        {"ItemImprovementShop", "지원 강화", "Support Improvement", "지원", "Support",
         ArtLibrary::IconSprite(Icon::Population)},
        {"GoldShop", "금화 상점", "Gold Coin Market", "상점", "Market", ArtLibrary::IconSprite(Icon::Coin)},
    };
    engine::Transform** contents[] = {&shops.unitImprovementShopContent, &shops.battleImprovementShopContent,
                                      &shops.itemImprovementShopContent, &shops.goldShopContent};
    const int slots[] = {BottomBarBuilder::HERO_SHOP_SLOT, BottomBarBuilder::BATTLE_SHOP_SLOT,
                         BottomBarBuilder::SUPPORT_SHOP_SLOT, BottomBarBuilder::GOLD_SHOP_SLOT};
    // The count must match all three arrays; a further shop needs an entry in each, in the same
    // position.
    for (int i = 0; i < 4; ++i) {
        const ShopLook& look = looks[i];
        engine::GameObject& panel = Panel(canvas, look, shops, *contents[i]);
        shops.shopPanels.push_back(&panel);
        engine::Button& open = BottomBarBuilder::AddButton(bottomBar, slots[i], std::string(look.name) + "Button",
                                                           look.icon, look.captionKo, look.captionEn);
        // Since panel is a reference, the listener holds the window itself and not a variable that
        // ends with this pass of the loop.
        open.onClick.AddListener([&shops, &panel] { shops.ToggleShop(&panel); });
    }
    // One template serves the rows of all four lists.
    shops.shopItemTemplate = ShopItemPrefab::Make();
}

}  // namespace game
