/*
 * Assembles the sheet's fixed parts once and hands pointers to them to the host, which later
 * fills, resizes and hides them. The window starts at the size for a list. Icon, title and message
 * hang from its top edge and the button bar stands on its bottom edge, so they keep their
 * distances when the host changes the window's height.
 */
#include "game/services/StandInSheetsBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/GameServicesSheetSource.h"
#include "game/services/StandInSheetHost.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 WINDOW{StandInSheetHost::WINDOW_WIDTH, StandInSheetHost::LIST_WINDOW_HEIGHT};
constexpr float ICON_SIZE = StandInSheetHost::ICON_SIZE;

}  // namespace

StandInSheetHost& StandInSheetsBuilder::Build(engine::Scene& scene, platform::StandInGameServices& gameServices) {
    engine::Scene::ConstructionScope scope(scene);
    engine::GameObject& canvas = scene.CreateObject("StandInSheets");
    canvas.AddComponent<engine::Canvas>().sortingOrder = CANVAS_ORDER;
    canvas.AddComponent<engine::RectTransform>().Stretch();
    // The host and the whole sheet are on or under this object, so they survive a scene change
    // together and the host's pointers stay valid.
    canvas.DontDestroyOnLoad();
    auto& host = canvas.AddComponent<StandInSheetHost>();

    engine::GameObject& panel = Theme::Backdrop(canvas, "Sheet").gameObject();
    engine::Image& window = Theme::Panel(panel, "Window");
    Theme::RectOf(window.gameObject()).Place({0.5f, 0.5f}, WINDOW);

    auto& icon = Theme::Element(window.gameObject(), "Icon").AddComponent<engine::Image>();
    // The same place as the host's Show gives the icon for a sheet that is not full-screen; change
    // both together.
    Theme::RectOf(icon.gameObject()).Place({0.5f, 1}, {ICON_SIZE, ICON_SIZE}, {0, -28});
    icon.color = Theme::SECONDARY;
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    engine::Label& title = Theme::Text(window.gameObject(), "Title", "", Theme::TextRole::Heading);
    Theme::RectOf(title.gameObject()).Place({0.5f, 1}, {WINDOW.x - 60, 64}, {0, -150});
    title.wrap = false;
    title.bestFit = true;

    engine::Label& message = Theme::Text(window.gameObject(), "Message", "", Theme::TextRole::Body);
    // The parts are stacked by their distance from the top: the icon ends at 28 + 110 = 138, the
    // title runs from 150 to 214 and the message from 224 to 374.
    Theme::RectOf(message.gameObject()).Place({0.5f, 1}, {WINDOW.x - 80, 150}, {0, -224});

    Theme::ScrollList list = Theme::MakeScrollList(window.gameObject(), "List", 10, {0, 0, 4, 4});
    // Starts 16 below the message and ends 170 above the bottom, which leaves 1000 - 390 - 170 =
    // 440 for the rows in the tall window.
    Theme::RectOf(list.scroll.gameObject()).Stretch(36, 170, 36, 390);

    engine::GameObject& buttons = Theme::Element(window.gameObject(), "Buttons");
    Theme::RectOf(buttons).Place({0.5f, 0}, {WINDOW.x, Theme::BUTTON.y}, {0, 40});

    host.sheetPanel = &panel;
    host.window = &Theme::RectOf(window.gameObject());
    host.icon = &icon;
    host.titleText = &title;
    host.messageText = &message;
    host.listView = &list.scroll.gameObject();
    host.listContent = &list.content;
    host.buttonBar = &Theme::RectOf(buttons);
    // Sources are asked in the order added, so this one goes before those the caller adds to the
    // returned host.
    host.AddSource(std::make_unique<GameServicesSheetSource>(gameServices));
    return host;
}

}  // namespace game
