/*
 * Builds the REBORN screen, the flames on the REBORN button and the black fade picture, and stores
 * each in the Game object that later shows and hides them. The reward texts come from a constant
 * table, one page per entry, and the tabs pass their index back to the Game, so table, pages and
 * tabs must keep the same order. Button handlers hold a reference to the Game, which therefore has
 * to outlive these widgets. Screen and fade are switched off as the last step, after their
 * pointers are stored.
 */
#include "game/economy/RebornScreenBuilder.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/theme/Theme.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/field/SpriteFactory.h"
#include "game/ui/BackClosable.h"
#include "game/ui/CurrencyLook.h"
#include "game/ui/LocaleWidgets.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 WINDOW{640, 1040};
constexpr float LINE_HEIGHT = 92;
constexpr float ICON_SIZE = 64;
constexpr engine::Vector2 TAB{110, 72};
// The same size as the canvas that FlameArt paints, so a flame of height 1 is laid out at the
// picture's own proportions; change both together.
constexpr engine::Vector2 FLAME{44, 72};
constexpr float FLICKER_SECONDS = 0.35f;

// One reward line. Both languages are kept because LocaleWidgets takes the pair.
struct Reward {
    Icon icon;
    const char* ko;
    const char* en;
};

// BuildPage walks all five rewards without a null check, so a page must fill every entry: one left
// out would hand null texts to the label.
struct RewardPage {
    const char* koTitle;
    const char* enTitle;
    Reward rewards[5];
};

// What the next REBORN gives, as the combat, spawn and shop rules work it out for that count.
constexpr RewardPage PAGES[RebornScreenBuilder::REWARD_PAGE_COUNT] = {
    {"첫 번째 환생",
     "1st REBORN",
     {{Icon::Attack, "공격력 4배 (+300%)", "Attack power x4 (+300%)"},
      {Icon::GoldRate, "금화 획득 4배 (+300%)", "Gold earned x4 (+300%)"},
      {Icon::SpawnSpeed, "새 용사가 5번부터 등장", "New heroes arrive as number 5"},
      {Icon::Book, "1~4번 용사는 도감에 남음", "Heroes 1 to 4 stay in the book"},
      {Icon::Gem, "보석은 그대로 유지", "You keep all your gems"}}},
    {"두 번째 환생",
     "2nd REBORN",
     {{Icon::Attack, "공격력 7배 (+600%)", "Attack power x7 (+600%)"},
      {Icon::GoldRate, "금화 획득 7배 (+600%)", "Gold earned x7 (+600%)"},
      {Icon::SpawnSpeed, "새 용사가 9번부터 등장", "New heroes arrive as number 9"},
      {Icon::Book, "1~8번 용사는 도감에 남음", "Heroes 1 to 8 stay in the book"},
      {Icon::Gem, "보석은 그대로 유지", "You keep all your gems"}}},
    {"세 번째 환생",
     "3rd REBORN",
     {{Icon::Attack, "공격력 10배 (+900%)", "Attack power x10 (+900%)"},
      {Icon::GoldRate, "금화 획득 10배 (+900%)", "Gold earned x10 (+900%)"},
      {Icon::SpawnSpeed, "새 용사가 13번부터 등장", "New heroes arrive as number 13"},
      {Icon::Book, "1~12번 용사는 도감에 남음", "Heroes 1 to 12 stay in the book"},
      {Icon::Gem, "보석은 그대로 유지", "You keep all your gems"}}},
    {"네 번째 이후의 환생",
     "4th REBORN and on",
     {{Icon::Attack, "환생마다 공격력 +10% 추가", "Each one: attack power +10% more"},
      {Icon::GoldRate, "환생마다 금화 획득 +20% 추가", "Each one: gold earned +20% more"},
      {Icon::Shop, "상점의 구매 한도 증가", "Higher purchase limits in the shops"},
      {Icon::CriticalDamage, "몬스터도 더 강해짐", "Monsters grow tougher too"},
      {Icon::Gem, "보석은 그대로 유지", "You keep all your gems"}}},
};

// Pins an object to its parent's top edge at full width less the inset. The pivot is the top
// centre, so y is the position of the object's own top edge and goes negative downwards. With the
// default inset, a 640 wide parent gives a width of 580.
engine::RectTransform& TopAnchored(engine::GameObject& object, float height, float y, float inset = 60) {
    engine::RectTransform& rect = Theme::RectOf(object);
    rect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    rect.sizeDelta = {-inset, height};
    rect.anchoredPosition = {0, y};
    return rect;
}

// Builds the page for PAGES[index]; the index is not checked and must lie in 0 to
// REWARD_PAGE_COUNT - 1.
engine::GameObject& BuildPage(engine::GameObject& window, int index) {
    const RewardPage& content = PAGES[index];
    engine::GameObject& page = Theme::Element(window, "RewardPage" + std::to_string(index + 1));
    // Leaves 230 at the top for the title and lead and 260 at the bottom for the tabs and buttons,
    // so a page is 1040 - 490 = 550 high. Its five rows end at 84 + 4 * 92 + 80 = 532; a sixth
    // would run into the tabs.
    Theme::RectOf(page).Stretch(0, 260, 0, 230);

    engine::Label& title = LocaleWidgets::Text(page, "Title", content.koTitle, content.enTitle, Theme::TextRole::Hud);
    title.fontSize = Theme::HEADING_SIZE;
    title.color = CurrencyLook::GOLD;
    TopAnchored(title.gameObject(), 64, 0);

    float y = -84;
    for (const Reward& reward : content.rewards) {
        engine::Image& row = Theme::Box(page, "Reward", engine::Color::Hex(0xffffff, 0.08f));
        // The row is 12 lower than the step between rows, which makes the gap: 80 high, then 12
        // free.
        TopAnchored(row.gameObject(), LINE_HEIGHT - 12, y, 80);
        auto& icon = Theme::Element(row.gameObject(), "Icon").AddComponent<engine::Image>();
        Theme::RectOf(icon.gameObject()).Place({0, 0.5f}, {ICON_SIZE, ICON_SIZE}, {14, 0});
        icon.sprite = ArtLibrary::IconSprite(reward.icon);
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        engine::Label& text = LocaleWidgets::Text(row.gameObject(), "Text", reward.ko, reward.en, Theme::TextRole::Hud);
        text.fontSize = Theme::BODY_SIZE;
        text.bold = false;
        text.outlineWidth = 0;
        text.alignment = engine::TextAnchor::MiddleLeft;
        // Best fit with wrapping off keeps each reward on a single line, shrinking a long
        // translation instead of letting it break out of the row.
        text.bestFit = true;
        text.wrap = false;
        Theme::RectOf(text.gameObject()).Stretch(ICON_SIZE + 32, 0, 16, 0);
        y -= LINE_HEIGHT;
    }
    return page;
}

// The pivot is at the bottom centre, where the flame stands. All three flames ask for the same
// key, so they must share one picture and differ only in their rectangles.
engine::Sprite FlameArt() {
    return SpriteFactory::Get(
        "ui/reborn-flame",
        [] {
            // Each body is a circle with a triangle over it whose tip is at the smaller y. The
            // outer body is painted first, because the paler core has to lie on top of it.
            engine::PixelCanvas canvas(44, 72);
            const engine::Paint outer = engine::Paint::Vertical(engine::Color32::Hex(0xffe066), engine::Color32::Hex(0xff4d1a));
            canvas.FillCircle({22, 50}, 20, outer);
            canvas.FillTriangle({3, 46}, {41, 46}, {22, 0}, outer);
            const engine::Paint inner = engine::Paint::Vertical(engine::Color32::Hex(0xfffbe0), engine::Color32::Hex(0xffb31a));
            canvas.FillCircle({22, 56}, 11, inner);
            canvas.FillTriangle({12, 54}, {32, 54}, {22, 26}, inner);
            return canvas;
        },
        {0.5f, 0.0f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT, engine::TextureFilter::Linear);
}

}  // namespace

// Call it once for a Game: the pages are appended to game.rewardPages, so a second call would put
// four more behind the first set and the tab indices would still mean the old ones.
void RebornScreenBuilder::BuildScreen(engine::GameObject& canvas, Game& game) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& screen = Theme::Backdrop(canvas, "RebornUI").gameObject();
    // Opaque, so the rewards do not compete with the field behind.
    engine::Image& border = Theme::Box(screen, "Border", engine::Color::Hex(0xff9a3d));
    Theme::RectOf(border.gameObject()).Place({0.5f, 0.5f}, {WINDOW.x + 8, WINDOW.y + 8});
    engine::GameObject& window = Theme::Box(screen, "Window", engine::Color::Hex(0x22183f)).gameObject();
    Theme::RectOf(window).Place({0.5f, 0.5f}, WINDOW);

    engine::Label& title = Theme::Text(window, "Title", "REBORN", Theme::TextRole::Title);
    title.color = engine::Color::Hex(0xff9a3d);
    TopAnchored(title.gameObject(), 90, -30);
    engine::Label& lead = LocaleWidgets::Text(window, "Lead", "다음 환생에서 얻는 것", "What the next REBORN gives",
                                              Theme::TextRole::Hud);
    lead.fontSize = Theme::SMALL_SIZE;
    lead.bold = false;
    TopAnchored(lead.gameObject(), 40, -124);

    // The pages fill the same rectangle and are all left active here; this function does not
    // choose which one is seen. Position i in the list is what tab i asks for.
    for (int i = 0; i < REWARD_PAGE_COUNT; ++i) game.rewardPages.push_back(&BuildPage(window, i));

    // One tab per page; the last names the fourth and every later REBORN.
    const char* tabs[REWARD_PAGE_COUNT] = {"1", "2", "3", "4+"};
    const float tabsWidth = REWARD_PAGE_COUNT * TAB.x + (REWARD_PAGE_COUNT - 1) * Theme::SPACING;
    for (int i = 0; i < REWARD_PAGE_COUNT; ++i) {
        engine::Button& tab = Theme::MakeButton(window, std::string("Page") + tabs[i], tabs[i], Theme::ButtonStyle::Secondary, TAB);
        // Centres the row of tabs: x is the middle of tab i, measured from the window's middle.
        // The first lies at -165 - 1.5 * SPACING and the last at the same distance on the other
        // side.
        const float x = -tabsWidth / 2 + TAB.x / 2 + static_cast<float>(i) * (TAB.x + Theme::SPACING);
        Theme::RectOf(tab.gameObject()).Place({0.5f, 0}, TAB, {x, 168});
        // The index is captured by value, since the loop variable is gone when the tab is pressed.
        tab.onClick.AddListener([&game, i] { game.OnRebornRewardPage(i); });
    }

    engine::Button& reborn = Theme::MakeButton(window, "Reborn", "REBORN", Theme::ButtonStyle::Danger, {260, Theme::BUTTON.y});
    // Two buttons of 260 centred at -145 and 145 cover -275 to -15 and 15 to 275, which leaves 30
    // between them.
    Theme::RectOf(reborn.gameObject()).Place({0.5f, 0}, {260, Theme::BUTTON.y}, {-145, 40});
    reborn.onClick.AddListener([&game] { game.RebornClicked(); });
    engine::Button& close = LocaleWidgets::Button(window, "Close", "닫기", "Close", Theme::ButtonStyle::Neutral, {260, Theme::BUTTON.y});
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, {260, Theme::BUTTON.y}, {145, 40});
    close.onClick.AddListener([&game] { game.CloseRebornUI(); });
    BackClosable::Join(screen, close);

    game.rebornUI = &screen;
    screen.SetActive(false);
}

// The flames are children of the button, so hiding the button hides them too, and the stretched
// holder makes their anchors fractions of the button's width.
void RebornScreenBuilder::BuildFire(engine::GameObject& rebornButton, Game& game) {
    engine::Scene::ConstructionScope scope(rebornButton.scene());
    engine::GameObject& fire = Theme::Element(rebornButton, "RebornFire");
    Theme::RectOf(fire).Stretch();
    auto& tweens = engine::TweenManager::Instance();
    // Three flames stand on the button's top edge, the middle one tallest, flickering out of step.
    const struct {
        float x;
        float height;
    } flames[] = {{0.18f, 0.8f}, {0.5f, 1.0f}, {0.82f, 0.8f}};
    for (size_t i = 0; i < std::size(flames); ++i) {
        auto& flame = Theme::Element(fire, "Flame" + std::to_string(i + 1)).AddComponent<engine::Image>();
        engine::RectTransform& rect = Theme::RectOf(flame.gameObject());
        // Anchored to the top edge with the pivot at the flame's foot, so the Y scaling below
        // stretches it upwards while the foot stays in place.
        rect.SetAnchors({flames[i].x, 1}, {flames[i].x, 1}, {0.5f, 0});
        // The factor applies to both sides to keep the shape: 0.8 gives 35.2 by 57.6.
        rect.sizeDelta = {FLAME.x * flames[i].height, FLAME.y * flames[i].height};
        // Sinks the foot 14 below the button's top edge, so no gap opens between flame and button.
        rect.anchoredPosition = {0, -14};
        flame.sprite = FlameArt();
        // The flames overlap the button and must not take presses meant for it.
        flame.raycastTarget = false;
        engine::Transform& body = flame.transform();
        // The starting waits are 0, a third and two thirds of FLICKER_SECONDS, about 0, 0.12 and
        // 0.23 seconds, which puts the flames out of step. The loop count of -1 repeats without
        // end.
        tweens.CreateSequence(&flame.gameObject(), &flame)
            .AppendInterval(static_cast<float>(i) * FLICKER_SECONDS / 3)
            .Append(tweens.ScaleAxis(body, engine::TweenManager::Axis::Y, 1.18f, FLICKER_SECONDS))
            .Append(tweens.ScaleAxis(body, engine::TweenManager::Axis::Y, 0.9f, FLICKER_SECONDS))
            .SetLoops(-1);
    }
    // Behind the caption: the flames rise from behind the button's face.
    fire.transform().SetSiblingIndex(0);
    game.rebornFire = &fire;
}

void RebornScreenBuilder::BuildFade(engine::GameObject& canvas, Game& game) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    auto& fade = Theme::Element(canvas, "FadePanel").AddComponent<engine::Image>();
    Theme::RectOf(fade.gameObject()).Stretch();
    // Black with zero alpha: a fade only has to raise the alpha, and switching the object on does
    // not flash.
    fade.color = engine::Color(0, 0, 0, 0);
    // Catches the pointer: nothing can be pressed while the screen goes black.
    fade.raycastTarget = true;
    // And the back key: the screen under the fade stays as it is until the reset.
    fade.gameObject().AddComponent<BackClosable>([] { return true; });
    game.fadePanel = &fade;
    // Switched off until needed, because even a fully clear picture would take every press on the
    // canvas while active.
    fade.gameObject().SetActive(false);
}

}  // namespace game
