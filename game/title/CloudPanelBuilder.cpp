/*
 * Assembles a window on a backdrop from the top down: icon, heading, status line, account buttons
 * and load button, with close at the bottom. Clicks are forwarded to the TitleSceneManager, which
 * gets pointers to the widgets it changes later. The click handlers hold the manager by reference,
 * so it must live as long as the buttons do.
 */
#include "game/title/CloudPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ServicesArt.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/BackClosable.h"
#include "game/ui/LocaleWidgets.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 WINDOW{620, 760};
constexpr engine::Vector2 WIDE_BUTTON{440, 100};
constexpr float ICON_SIZE = 120;

// Hangs a wide button fromTop pixels below the window's top edge; y grows upwards, hence the
// minus. With a height of 100, a button at 350 ends at 450, which leaves 24 before the one at 474.
engine::Button& PanelButton(engine::GameObject& window, const char* name, const char* ko, const char* en,
                            Theme::ButtonStyle style, float fromTop) {
    engine::Button& button = LocaleWidgets::Button(window, name, ko, en, style, WIDE_BUTTON);
    Theme::RectOf(button.gameObject()).Place({0.5f, 1}, WIDE_BUTTON, {0, -fromTop});
    return button;
}

}  // namespace

engine::GameObject& CloudPanelBuilder::Build(engine::GameObject& canvas, TitleSceneManager& manager) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& panel = Theme::Backdrop(canvas, "CloudPanel").gameObject();
    engine::Image& window = Theme::Panel(panel, "Window");
    Theme::RectOf(window.gameObject()).Place({0.5f, 0.5f}, WINDOW);

    auto& icon = Theme::Element(window.gameObject(), "Icon").AddComponent<engine::Image>();
    Theme::RectOf(icon.gameObject()).Place({0.5f, 1}, {ICON_SIZE, ICON_SIZE}, {0, -30});
    icon.sprite = ServicesArt::Cloud(false);
    icon.color = Theme::SECONDARY;
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    engine::Label& title = LocaleWidgets::Text(window.gameObject(), "Title", "Cloud", "Cloud", Theme::TextRole::Heading);
    Theme::RectOf(title.gameObject()).Place({0.5f, 1}, {WINDOW.x - 60, 64}, {0, -156});

    // Starts empty; the manager's SignInHandler writes the text each time it runs.
    engine::Label& status = Theme::Text(window.gameObject(), "Status", "", Theme::TextRole::Body);
    Theme::RectOf(status.gameObject()).Place({0.5f, 1}, {WINDOW.x - 80, 100}, {0, -226});
    status.bestFit = true;

    engine::Button& signIn = PanelButton(window.gameObject(), "SignInButton", "로그인", "Sign in",
                                         Theme::ButtonStyle::Primary, 350);
    signIn.onClick.AddListener([&manager] { manager.OnSignIn(); });
    // Sits in the same place as the sign-in button. SignInHandler activates one and deactivates
    // the other, so a new account button must follow that rule too.
    engine::Button& signOut = PanelButton(window.gameObject(), "SignOutButton", "로그아웃", "Sign out",
                                          Theme::ButtonStyle::Danger, 350);
    signOut.onClick.AddListener([&manager] { manager.OnSignOut(); });
    engine::Button& load = PanelButton(window.gameObject(), "CloudLoadButton", "Cloud에서 불러오기",
                                       "Load from Cloud", Theme::ButtonStyle::Secondary, 474);
    load.onClick.AddListener([&manager] { manager.OnLoadCloudData(); });

    engine::Button& close =
        LocaleWidgets::Button(window.gameObject(), "Close", "닫기", "Close", Theme::ButtonStyle::Neutral);
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, Theme::BUTTON, {0, 40});
    close.onClick.AddListener([&manager] { manager.CloseCloudPanel(); });
    BackClosable::Join(panel, close);

    // TitleSceneManager's Awake reaches the two account buttons and the load button through
    // SignInHandler without a null check, so these fields must be set before it runs.
    manager.CloudPanel = &panel;
    manager.SignInButton = &signIn;
    manager.SignOutButton = &signOut;
    manager.CloudLoadButton = &load;
    manager.CloudStatusText = &status;
    panel.SetActive(false);
    return panel;
}

}  // namespace game
