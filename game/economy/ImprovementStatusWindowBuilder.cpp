/*
 * Builds the strength panel as a tree of widgets and hands the parts that change later to the
 * ImprovementStatusWindow component. That component sits on a root which stays active; only the
 * panel below it is switched off at the end, so the component can still be reached to open it. The
 * status text starts empty and is filled through the stored label pointer.
 */
#include "game/economy/ImprovementStatusWindowBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtLibrary.h"
#include "game/economy/ImprovementStatusWindow.h"
#include "game/ui/BackClosable.h"
#include "game/ui/LocaleWidgets.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 WINDOW{640, 960};
constexpr float ICON_SIZE = 56;
constexpr int STATUS_TEXT_SIZE = 28;

}  // namespace

ImprovementStatusWindow& ImprovementStatusWindowBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "ImprovementStatusWindow");
    Theme::RectOf(root).Stretch();
    auto& window = root.AddComponent<ImprovementStatusWindow>();

    engine::GameObject& panel = Theme::Backdrop(root, "ImprovementStatusPanel").gameObject();
    // Opaque: the coloured lines must not compete with the field behind.
    engine::Image& border = Theme::Box(panel, "Border", engine::Color::Hex(0x6699ff));
    // Eight units wider and higher than the card and centred like it, so a rim of 4 shows on each
    // side: 648 by 968 around 640 by 960. The card is made afterwards so that it covers the
    // middle.
    Theme::RectOf(border.gameObject()).Place({0.5f, 0.5f}, {WINDOW.x + 8, WINDOW.y + 8});
    engine::GameObject& card = Theme::Box(panel, "Window", engine::Color::Hex(0x1e2450)).gameObject();
    Theme::RectOf(card).Place({0.5f, 0.5f}, WINDOW);

    engine::Label& title = LocaleWidgets::Text(card, "Title", "나의 능력", "My Strength", Theme::TextRole::Hud);
    title.fontSize = Theme::HEADING_SIZE;
    engine::RectTransform& titleRect = Theme::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    titleRect.sizeDelta = {-60, 80};
    titleRect.anchoredPosition = {0, -24};

    // One star per REBORN done, up to three, at the bottom right, clear of the title and the text.
    for (size_t i = 0; i < window.rebornIcons.size(); ++i) {
        auto& icon = Theme::Element(card, "RebornIcon" + std::to_string(i + 1)).AddComponent<engine::Image>();
        // Counted back from the right edge: three icons of 56 with gaps of 4 give x = -148, -88
        // and -28, so the first star is the leftmost.
        const float x = -28 - static_cast<float>(window.rebornIcons.size() - 1 - i) * (ICON_SIZE + 4);
        Theme::RectOf(icon.gameObject()).Place({1, 0}, {ICON_SIZE, ICON_SIZE}, {x, 160});
        icon.sprite = ArtLibrary::IconSprite(Icon::RebornStar);
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        window.rebornIcons[i] = &icon.gameObject();
    }

    engine::Label& text = Theme::Text(card, "StatusText", "", Theme::TextRole::Hud);
    text.fontSize = STATUS_TEXT_SIZE;
    text.bold = false;
    text.outlineWidth = 0;
    text.alignment = engine::TextAnchor::UpperLeft;
    // The margins fit the text between the title, which ends 104 below the top edge, and the
    // stars, which reach 216 above the bottom edge.
    Theme::RectOf(text.gameObject()).Stretch(48, 230, 40, 130);
    window.m_statusText = &text;

    engine::Button& close = LocaleWidgets::Button(card, "Close", "닫기", "Close", Theme::ButtonStyle::Neutral);
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, {260, Theme::BUTTON.y}, {0, 36});
    // The reference stays valid because the button lives under the same root that owns the window
    // component.
    close.onClick.AddListener([&window] { window.CloseImprovementStatusWindow(); });
    BackClosable::Join(panel, close);

    window.m_improvementStatusPanel = &panel;
    panel.SetActive(false);
    return window;
}

}  // namespace game
