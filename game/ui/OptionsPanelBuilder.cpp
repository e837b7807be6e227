/*
 * Lays out the options window and ties its controls to the OptionManager it creates. Five rows
 * come from one helper: four hold a switch whose listener calls a member function of the manager,
 * the last holds the two language buttons, which act through their own LanguageChoice component.
 * Starting values are set without notice because the listeners are already attached by then. The
 * gear button that opens the window is built apart and needs the manager that Build returns.
 */
#include "game/ui/OptionsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/theme/ThemeArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/BackClosable.h"
#include "game/ui/LanguageChoice.h"
#include "game/ui/LocaleWidgets.h"
#include "game/ui/OptionManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UiArt.h"

namespace game {

namespace {

using engine::Theme;

// Rows hang from the window's top: row 4 starts at -130 - 4 * 100 = -530 and ends at -630, in a
// window 800 high.
constexpr float ROW_HEIGHT = 100;
constexpr float FIRST_ROW_Y = -130;
constexpr engine::Vector2 LANGUAGE_BUTTON{150, 76};

// A row of the window: a caption on the left, its control placed on the right by the caller.
engine::GameObject& Row(engine::GameObject& window, const char* name, int index, const char* ko, const char* en) {
    engine::GameObject& row = Theme::Element(window, name);
    engine::RectTransform& rect = Theme::RectOf(row);
    rect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    // The anchors span the window's width, so -80 means 80 narrower than the window: 540 of 620,
    // 40 in from each side.
    rect.sizeDelta = {-80, ROW_HEIGHT};
    rect.anchoredPosition = {0, FIRST_ROW_Y - ROW_HEIGHT * float(index)};
    engine::Label& caption = LocaleWidgets::Text(row, "Caption", ko, en, Theme::TextRole::Body);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    caption.bestFit = true;
    // The right inset is the width of two language buttons and the gap between them, so the
    // caption ends where they begin.
    Theme::RectOf(caption.gameObject()).Stretch(0, 0, 2 * LANGUAGE_BUTTON.x + Theme::SPACING, 0);
    return row;
}

// The handler comes as a member pointer, so one helper serves every switch. The listener keeps a
// reference to options, which must therefore outlive the toggle.
engine::Toggle& SwitchRow(engine::GameObject& window, const char* name, int index, const char* ko, const char* en,
                          OptionManager& options, void (OptionManager::*handler)(bool)) {
    // The caption made by Row is looked up again below by its name, so the name must stay the same
    // in both places.
    engine::GameObject& row = Row(window, name, index, ko, en);
    // A switch is narrower than the language buttons: its caption may use the room up to it.
    Theme::RectOf(*row.Find("Caption")).Stretch(0, 0, Theme::SWITCH.x + Theme::SPACING, 0);
    engine::Toggle& toggle = Theme::Switch(row, "Switch");
    engine::RectTransform& rect = Theme::RectOf(toggle.gameObject());
    // The pivot is at the right edge as well, so position 0 puts the switch flush with the row's
    // end whatever its width.
    rect.SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    rect.anchoredPosition = {0, 0};
    toggle.onValueChanged.AddListener([&options, handler](bool value) { (options.*handler)(value); });
    return toggle;
}

// Each language's button is written in its own language, so anyone can find theirs.
void LanguageButton(engine::GameObject& row, const char* name, const char* caption, const char* locale, float x) {
    engine::Button& button = Theme::MakeButton(row, name, caption, Theme::ButtonStyle::Secondary, LANGUAGE_BUTTON);
    Theme::RectOf(button.gameObject()).Place({1, 0.5f}, LANGUAGE_BUTTON, {x, 0});
    // The component takes the button's own Image, which must exist because the pointer is
    // dereferenced at once.
    auto& choice = button.gameObject().AddComponent<LanguageChoice>(locale, *button.gameObject().GetComponent<engine::Image>());
    button.onClick.AddListener([&choice] { choice.Choose(); });
}

}  // namespace

OptionManager& OptionsPanelBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "OptionManager");
    Theme::RectOf(root).Stretch();
    auto& options = root.AddComponent<OptionManager>();

    engine::GameObject& panel = Theme::Backdrop(root, "OptionPanel").gameObject();
    engine::GameObject& window = Theme::Panel(panel, "Window").gameObject();
    Theme::RectOf(window).Place({0.5f, 0.5f}, {620, 800});

    engine::Label& title = LocaleWidgets::Text(window, "Title", "옵션", "Options", Theme::TextRole::Heading);
    engine::RectTransform& titleRect = Theme::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    titleRect.sizeDelta = {-60, 80};
    titleRect.anchoredPosition = {0, -30};

    options.OptionPanel = &panel;
    options.PowerSaveToggle =
        &SwitchRow(window, "PowerSave", 0, "절전 모드", "Power Save", options, &OptionManager::OnPowerModeChanged);
    options.BGMToggle = &SwitchRow(window, "Music", 1, "배경음악", "Music", options, &OptionManager::OnBGMToggleChanged);
    options.FXToggle =
        &SwitchRow(window, "Effects", 2, "효과음", "Sound Effects", options, &OptionManager::OnFXToggleChanged);
    // Authored on: a first start (nothing stored) then runs no handler.
    options.BGMToggle->SetIsOnWithoutNotify(true);
    options.FXToggle->SetIsOnWithoutNotify(true);

    options.AskBeforeBuyingToggle = &SwitchRow(window, "AskBeforeBuying", 3, "구매 전 확인", "Ask before buying", options,
                                               &OptionManager::OnAskBeforeBuyingChanged);
    // Only a starting look; Awake replaces it with the stored answer.
    options.AskBeforeBuyingToggle->SetIsOnWithoutNotify(true);

    engine::GameObject& language = Row(window, "Language", 4, "언어", "Language");
    // Positions run back from the right edge: English at 0, Korean one button and one gap to its
    // left.
    LanguageButton(language, "Korean", "한국어", "ko", -(LANGUAGE_BUTTON.x + Theme::SPACING));
    LanguageButton(language, "English", "English", "en", 0);

    engine::Button& close = LocaleWidgets::Button(window, "Close", "닫기", "Close", Theme::ButtonStyle::Neutral);
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, {260, Theme::BUTTON.y}, {0, 36});
    close.onClick.AddListener([&options] { options.CloseOptionPanel(); });
    BackClosable::Join(panel, close);

    panel.SetActive(false);
    return options;
}

engine::Button& OptionsPanelBuilder::BuildOpenButton(engine::GameObject& parent, OptionManager& options) {
    engine::Scene::ConstructionScope scope(parent.scene());
    engine::Button& button = Theme::MakeButton(parent, "OptionsButton", "", Theme::ButtonStyle::Secondary, {84, 84});
    auto& gear = Theme::Element(button.gameObject(), "Gear").AddComponent<engine::Image>();
    // The extra bottom inset leaves out the button's lip, which centres the gear on the face.
    Theme::RectOf(gear.gameObject()).Stretch(12, 12 + engine::ThemeArt::BUTTON_LIP, 12, 12);
    gear.sprite = UiArt::Gear();
    gear.preserveAspect = true;
    // Touches pass through the gear to the button under it.
    gear.raycastTarget = false;
    button.onClick.AddListener([&options] { options.OpenOptionPanel(); });
    return button;
}

}  // namespace game
