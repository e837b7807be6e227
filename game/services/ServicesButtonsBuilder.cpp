/*
 * Creates the three service buttons and connects each to a method of the game. IconButton makes an
 * unplaced button from the theme, and Build puts it in its row and adds the listener. The
 * listeners keep a reference to the game, so it must outlive the buttons.
 */
#include "game/services/ServicesButtonsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/theme/ThemeArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/services/ServicesArt.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

using engine::Theme;

void PlayClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
}

}  // namespace

engine::Button& ServicesButtonsBuilder::IconButton(engine::GameObject& parent, const char* name,
                                                   const engine::Sprite& icon) {
    engine::Button& button =
        Theme::MakeButton(parent, name, "", Theme::ButtonStyle::Secondary, {BUTTON_SIZE, BUTTON_SIZE});
    auto& image = Theme::Element(button.gameObject(), "Icon").AddComponent<engine::Image>();
    // The insets run left, bottom, right, top. The bottom one adds the height of the button's lip,
    // which centres the icon on the face above it.
    Theme::RectOf(image.gameObject()).Stretch(14, 14 + engine::ThemeArt::BUTTON_LIP, 14, 12);
    image.sprite = icon;
    image.preserveAspect = true;
    // The picture lies over the button and must not catch the presses meant for it.
    image.raycastTarget = false;
    return button;
}

void ServicesButtonsBuilder::Build(engine::GameObject& canvas, Game& game) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    const auto place = [](engine::Button& button, int row) {
        engine::RectTransform& rect = Theme::RectOf(button.gameObject());
        rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
        // Offsets are from the top left corner with y negative downwards: row 0 sits at -170, row
        // 1 at -(170 + 96) = -266 and row 2 at -362.
        rect.anchoredPosition = {LEFT, -(FIRST_TOP + float(row) * (BUTTON_SIZE + GAP))};
    };
    engine::Button& cloud = IconButton(canvas, "CloudSaveButton", ServicesArt::Cloud(true));
    place(cloud, 0);
    cloud.onClick.AddListener([&game] { game.SaveGameToCloud(); });
    game.CloudSaveButton = &cloud;

    engine::Button& leaderboards = IconButton(canvas, "LeaderboardsButton", ServicesArt::Podium());
    place(leaderboards, 1);
    leaderboards.onClick.AddListener([&game] {
        PlayClick();
        game.ShowLeaderboards();
    });

    engine::Button& achievements = IconButton(canvas, "AchievementsButton", ServicesArt::Medal());
    place(achievements, 2);
    achievements.onClick.AddListener([&game] {
        PlayClick();
        game.ShowAchievements();
    });
}

}  // namespace game
