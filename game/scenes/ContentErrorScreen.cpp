/*
 * Builds a fixed screen from a list of problem texts: a camera, a canvas over the whole screen,
 * and a centred card with a heading, the list and a quit button. Its words are given in both
 * languages at once, because MainScene calls it before a LanguageManager exists to choose one.
 */
#include "game/scenes/ContentErrorScreen.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Theme;

void ContentErrorScreen::Build(engine::Scene& scene, const std::vector<std::string>& problems) {
    engine::Scene::ConstructionScope scope(scene);
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    engine::GameObject& canvas = scene.CreateObject("ContentErrorCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>().Stretch();
    Theme::Background(canvas);

    engine::Image& panel = Theme::Panel(canvas, "ErrorPanel");
    Theme::RectOf(panel.gameObject()).Place({0.5f, 0.5f}, {660, 1100});
    engine::GameObject& card = panel.gameObject();

    engine::Label& title = Theme::Text(card, "Title", "게임 데이터를 읽을 수 없습니다\nThe game's data cannot be read",
                                       Theme::TextRole::Heading);
    title.fontSize = Theme::BODY_SIZE;
    Theme::RectOf(title.gameObject()).Place({0.5f, 1}, {600, 110}, {0, -80});

    std::string text;
    // With 10 problems the first 8 are printed and the last line counts +2; with exactly 8 there
    // is no such line. MainScene has logged the full list by then.
    for (std::size_t i = 0; i < problems.size() && i < SHOWN_PROBLEMS; ++i) text += problems[i] + "\n\n";
    if (problems.size() > SHOWN_PROBLEMS) {
        text += "… +" + std::to_string(problems.size() - SHOWN_PROBLEMS) + " (herofold.log)";
    }
    engine::Label& list = Theme::Text(card, "Problems", text, Theme::TextRole::Body);
    list.fontSize = Theme::SMALL_SIZE;
    list.richText = false;  // file texts may hold anything, tags too
    list.bestFit = true;
    list.alignment = engine::TextAnchor::UpperLeft;
    // 740 high and moved down 40, the list runs from 330 above the card's centre to 410 below it.
    // That leaves 220 of the card's 1100 for the title and 140 for the button.
    Theme::RectOf(list.gameObject()).Place({0.5f, 0.5f}, {600, 740}, {0, -40});

    engine::Button& quit = Theme::MakeButton(card, "QuitButton", "종료 / Quit", Theme::ButtonStyle::Danger);
    Theme::RectOf(quit.gameObject()).Place({0.5f, 0}, Theme::BUTTON, {0, 90});
    quit.onClick.AddListener([] { engine::Engine::Instance().Quit(); });
}

}  // namespace game
