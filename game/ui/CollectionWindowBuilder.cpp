/*
 * Builds the book's object tree and wires it to its CollectionWindow component: a backdrop panel
 * holding the window, with a title, two tabs, two pages and a close button. The component sits on
 * the root above the panel, and the buttons call back into it. The references and card templates
 * it needs are filled in here, and the panel is hidden last.
 */
#include "game/ui/CollectionWindowBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/BackClosable.h"
#include "game/ui/CollectionCardPrefabs.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/LocaleWidgets.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 WINDOW{680, 1110};
constexpr engine::Vector2 TAB{292, 86};
// Negative because it is a position below the top edge, where y grows upwards; the two list values
// below are insets and so positive.
constexpr float TABS_TOP = -112;
constexpr float LIST_TOP = 212;     // from the window's top edge
constexpr float LIST_BOTTOM = 150;  // from its bottom edge, above the close button
constexpr float CARD_SPACING = 12;

// Holds references into the scene, so a Page may be copied or go out of scope while the objects
// stay. The first member is the whole well, which lets one switch hide the well and its list
// together.
struct Page {
    engine::GameObject& page;
    Theme::ScrollList list;
};

// One page: a sunken well holding a scrolling grid of cards.
Page MakePage(engine::GameObject& window, const char* name, engine::Vector2 card) {
    engine::Image& well = Theme::Box(window, name, Theme::WELL);
    well.raycastTarget = false;
    // Leaves 680 - 48 = 632 across and 1110 - 150 - 212 = 748 down. After the inset of 4 below,
    // 624 remains for three cards of 188, two gaps and two paddings of 12, which need 612. Wider
    // cards or another column must still fit this.
    Theme::RectOf(well.gameObject()).Stretch(24, LIST_BOTTOM, 24, LIST_TOP);
    const engine::Padding padding{CARD_SPACING, CARD_SPACING, CARD_SPACING, CARD_SPACING};
    Theme::ScrollList list = Theme::MakeScrollGrid(well.gameObject(), "ScrollView", card,
                                                   CollectionWindowBuilder::COLUMNS, {CARD_SPACING, CARD_SPACING}, padding);
    Theme::RectOf(list.scroll.gameObject()).Stretch(4, 4, 4, 4);
    return {well.gameObject(), list};
}

engine::Button& Tab(engine::GameObject& window, const char* name, const char* ko, const char* en, float x) {
    engine::Button& tab = LocaleWidgets::Button(window, name, ko, en, Theme::ButtonStyle::Neutral, TAB);
    Theme::RectOf(tab.gameObject()).Place({0.5f, 1}, TAB, {x, TABS_TOP});
    return tab;
}

}  // namespace

CollectionWindow& CollectionWindowBuilder::Build(engine::GameObject& canvas) {
    // Lives until the function returns, so the whole tree is built within it.
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "CollectionWindow");
    Theme::RectOf(root).Stretch();
    auto& book = root.AddComponent<CollectionWindow>();

    engine::GameObject& panel = Theme::Backdrop(root, "Panel").gameObject();
    engine::GameObject& window = Theme::Panel(panel, "Window").gameObject();
    Theme::RectOf(window).Place({0.5f, 0.5f}, WINDOW);

    engine::Label& title = LocaleWidgets::Text(window, "Title", "도감", "Collection", Theme::TextRole::Heading);
    engine::RectTransform& titleRect = Theme::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    // The width is relative to the stretched anchors: 60 less than the window, or 30 free on each
    // side.
    titleRect.sizeDelta = {-60, 72};
    titleRect.anchoredPosition = {0, -28};

    // Half a tab plus half the gap: placed at minus and plus this distance, the tabs stand exactly
    // one SPACING apart.
    const float tabX = (TAB.x + Theme::SPACING) / 2;
    engine::Button& heroTab = Tab(window, "HeroTab", "용사", "Heroes", -tabX);
    engine::Button& monsterTab = Tab(window, "MonsterTab", "몬스터", "Monsters", tabX);
    heroTab.onClick.AddListener([&book] { book.OpenUnitCollection(); });
    monsterTab.onClick.AddListener([&book] { book.OpenEnemyCollection(); });
    // Null if the button's graphic is not an Image; ShowPage then leaves that tab uncoloured.
    book.unitTab = dynamic_cast<engine::Image*>(heroTab.targetGraphic);
    book.enemyTab = dynamic_cast<engine::Image*>(monsterTab.targetGraphic);

    const Page heroes = MakePage(window, "HeroPage", CollectionCardPrefabs::UNIT_CARD);
    const Page monsters = MakePage(window, "MonsterPage", CollectionCardPrefabs::ENEMY_CARD);
    book.unitCollectionScrollView = &heroes.page;
    book.UnitScrollRect = &heroes.list.scroll;
    book.UnitContentPanel = &heroes.list.content;
    book.unitCollectionContent = &heroes.list.content.transform();
    book.enemyCollectionScrollView = &monsters.page;
    book.EnemyScrollRect = &monsters.list.scroll;
    book.EnemyContentPanel = &monsters.list.content;
    book.enemyCollectionContent = &monsters.list.content.transform();
    book.unitCardTemplate = CollectionCardPrefabs::UnitCard();
    book.enemyCardTemplate = CollectionCardPrefabs::EnemyCard();

    engine::Button& close = LocaleWidgets::Button(window, "Close", "닫기", "Close", Theme::ButtonStyle::Neutral);
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, {260, Theme::BUTTON.y}, {0, 30});
    close.onClick.AddListener([&book] { book.CloseCollectionWindow(); });
    BackClosable::Join(panel, close);

    // The panel is what opens and closes, not the root, so the component's own object stays active
    // and its Update can notice the closing.
    book.collectionWindow = &panel;
    // The hero page stays on, matching the page that opening the book shows first.
    monsters.page.SetActive(false);
    panel.SetActive(false);
    return book;
}

}  // namespace game
