/*
 * Lays out a window with a heading, a scrolling list of numbered steps and two answers at the
 * bottom. Build walks the STEPS table and BuildStep turns each entry into one row, so the table
 * alone decides what is shown and in which order. Both answers call back into the
 * TitleSceneManager, held by reference, which must outlive the panel.
 */
#include "game/title/HelpPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/BackClosable.h"
#include "game/ui/LocaleWidgets.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 WINDOW{660, 1120};
constexpr engine::Vector2 ANSWER{260, 100};
// Each row has this fixed height whatever the length of its text, so long texts have to shrink to
// fit.
constexpr float STEP_HEIGHT = 176;
constexpr float BADGE_SIZE = 60;

struct HelpStep {
    const char* ko;
    const char* en;
};

// The position in the table gives the number on the badge: the first entry is shown as 1. Adding
// or moving an entry needs no other change, but both languages must be given.
constexpr HelpStep STEPS[] = {
    {"용사는 저절로 전장에 나타납니다. 왼쪽 아래의 배지가 가득 차면 다음 용사가 옵니다.",
     "Heroes come onto the field by themselves. When the badge at the bottom left fills up, the next one arrives."},
    {"같은 번호의 용사를 끌어다 겹치면 한 단계 강한 용사로 합성됩니다. 가끔은 두 단계를 한 번에 뛰어오릅니다: 급속성장!",
     "Drag a hero onto another hero of the same number to combine them into a stronger one. Now and then they "
     "jump two numbers at once: Double Up!"},
    {"용사들은 스스로 몬스터를 공격합니다. 공격할 때마다 골드를 벌고, 몬스터를 쓰러뜨리면 다음 단계로 넘어갑니다.",
     "Every hero attacks the monster on its own. Each hit earns gold, and a defeated monster makes way for the "
     "next stage."},
    {"골드와 보석으로 상점에서 용사 레벨과 강화를 구입하세요. 시간제 아이템은 잠시 동안 골드와 공격력을 늘려 줍니다.",
     "Spend gold and gems in the shops on hero levels and improvements. Timed boosts raise your gold and attack "
     "for a while."},
    {"마지막 단계에 이르면 REBORN으로 영구 보너스를 받고 새로 시작할 수 있습니다.",
     "On the last stage, REBORN starts a new run with bonuses that stay for good."},
    {"게임은 언제나 자동으로 저장됩니다. 로그인하면 게임을 Cloud에 저장하고 순위표에서 겨룰 수 있습니다.",
     "Your game is saved all the time. Sign in to keep it in the cloud and to compete on the leaderboards."},
};

// Builds one row: a numbered badge at the left edge and the text in the space that remains. The
// number also goes into the object's name, as in "Step1".
void BuildStep(engine::RectTransform& list, int number, const HelpStep& step) {
    engine::Image& row = Theme::Box(list.gameObject(), "Step" + std::to_string(number), Theme::ROW);
    Theme::RectOf(row.gameObject()).sizeDelta = {0, STEP_HEIGHT};
    row.raycastTarget = false;

    engine::Image& badge = Theme::Box(row.gameObject(), "Badge", Theme::SECONDARY);
    Theme::RectOf(badge.gameObject()).Place({0, 0.5f}, {BADGE_SIZE, BADGE_SIZE}, {18, 0});
    badge.raycastTarget = false;
    engine::Label& digit = Theme::Text(badge.gameObject(), "Number", std::to_string(number), Theme::TextRole::Caption);
    Theme::RectOf(digit.gameObject()).Stretch();

    engine::Label& text = LocaleWidgets::Text(row.gameObject(), "Text", step.ko, step.en, Theme::TextRole::Body);
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.fontSize = Theme::BODY_SIZE - 4;
    // Lets a long sentence shrink below the size set above instead of running out of the row.
    text.bestFit = true;
    // The left margin clears the badge: 18 before it, 60 for the badge and 18 after it make 96.
    Theme::RectOf(text.gameObject()).Stretch(18 + BADGE_SIZE + 18, 10, 18, 10);
}

}  // namespace

engine::GameObject& HelpPanelBuilder::Build(engine::GameObject& canvas, TitleSceneManager& manager) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& panel = Theme::Backdrop(canvas, "HelpPanel").gameObject();
    engine::Image& window = Theme::Panel(panel, "Window");
    Theme::RectOf(window.gameObject()).Place({0.5f, 0.5f}, WINDOW);

    engine::Label& title =
        LocaleWidgets::Text(window.gameObject(), "Title", "게임 방법", "How to Play", Theme::TextRole::Heading);
    Theme::RectOf(title.gameObject()).Place({0.5f, 1}, {WINDOW.x - 60, 70}, {0, -36});

    Theme::ScrollList steps = Theme::MakeScrollList(window.gameObject(), "Steps", 14, {0, 0, 4, 4});
    // The margins are left, bottom, right and top. 170 at the bottom clears the answers, which end
    // at 40 + 100 = 140; 120 at the top clears the heading, which ends at 36 + 70 = 106.
    Theme::RectOf(steps.scroll.gameObject()).Stretch(34, 170, 34, 120);
    int number = 1;
    for (const HelpStep& step : STEPS) BuildStep(steps.content, number++, step);

    // Close to stay on the title; Start to play at once, as the title's own Start would now.
    engine::Button& close =
        LocaleWidgets::Button(window.gameObject(), "Close", "닫기", "Close", Theme::ButtonStyle::Neutral, ANSWER);
    // The two answers stand half of (ANSWER.x + SPACING) to either side of the middle, so the gap
    // between them is exactly SPACING.
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, ANSWER, {-(ANSWER.x + Theme::SPACING) / 2, 40});
    close.onClick.AddListener([&manager] { manager.CloseHelpPanel(); });
    engine::Button& start =
        LocaleWidgets::Button(window.gameObject(), "Start", "게임 시작", "Start", Theme::ButtonStyle::Primary, ANSWER);
    Theme::RectOf(start.gameObject()).Place({0.5f, 0}, ANSWER, {(ANSWER.x + Theme::SPACING) / 2, 40});
    // ShowHelpPanel stores FIRST_HELP_KEY before the panel appears, so this call loads the main
    // scene instead of opening the help again.
    start.onClick.AddListener([&manager] { manager.OnStartButtonClick(); });
    BackClosable::Join(panel, close);

    panel.SetActive(false);
    return panel;
}

}  // namespace game
