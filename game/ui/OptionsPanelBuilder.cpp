#include "game/ui/OptionsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/OptionManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

constexpr float WINDOW_WIDTH = 600;
constexpr float ROW_HEIGHT = 96;
constexpr float FIRST_ROW_Y = -130;

// A row of the window: a caption on the left, its control placed on the right by the caller.
engine::GameObject& Row(engine::GameObject& window, const char* name, int index, const char* ko, const char* en) {
    engine::GameObject& row = UiWidgets::Element(window, name);
    engine::RectTransform& rect = UiWidgets::RectOf(row);
    rect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    rect.sizeDelta = {-60, ROW_HEIGHT};
    rect.anchoredPosition = {0, FIRST_ROW_Y - ROW_HEIGHT * float(index)};
    engine::Label& caption = UiWidgets::LocaleCaption(row, "Caption", ko, en, 32);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    UiWidgets::RectOf(caption.gameObject()).Stretch(0, 0, 220, 0);
    return row;
}

engine::Toggle& SwitchRow(engine::GameObject& window, const char* name, int index, const char* ko, const char* en,
                          OptionManager& options, void (OptionManager::*handler)(bool)) {
    engine::GameObject& row = Row(window, name, index, ko, en);
    engine::Toggle& toggle = UiWidgets::Switch(row, "Switch");
    engine::RectTransform& rect = UiWidgets::RectOf(toggle.gameObject());
    rect.SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    rect.anchoredPosition = {0, 0};
    toggle.onValueChanged.AddListener([&options, handler](bool value) { (options.*handler)(value); });
    return toggle;
}

// Each language's button is written in its own language, so anyone can find theirs.
void LanguageButton(engine::GameObject& row, const char* name, const char* caption, const char* locale, float x) {
    engine::Button& button = UiWidgets::Button(row, name, caption, caption, UiWidgets::NEUTRAL);
    UiWidgets::RectOf(button.gameObject()).Place({1, 0.5f}, {150, 70}, {x, 0});
    const std::string code = locale;
    button.onClick.AddListener([code] {
        if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
        if (LanguageManager::Instance) LanguageManager::Instance->SetLocale(code);
    });
}

}  // namespace

OptionManager& OptionsPanelBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = UiWidgets::Element(canvas, "OptionManager");
    UiWidgets::RectOf(root).Stretch();
    auto& options = root.AddComponent<OptionManager>();

    engine::GameObject& panel = UiWidgets::Backdrop(root, "OptionPanel").gameObject();
    engine::GameObject& window = UiWidgets::Panel(panel, "Window", UiWidgets::WINDOW).gameObject();
    UiWidgets::RectOf(window).Place({0.5f, 0.5f}, {WINDOW_WIDTH, 640});

    engine::Label& title = UiWidgets::LocaleCaption(window, "Title", "옵션", "Options", 42);
    title.bold = true;
    engine::RectTransform& titleRect = UiWidgets::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    titleRect.sizeDelta = {-40, 80};
    titleRect.anchoredPosition = {0, -24};

    options.OptionPanel = &panel;
    options.PowerSaveToggle =
        &SwitchRow(window, "PowerSave", 0, "절전 모드", "Power Save", options, &OptionManager::OnPowerModeChanged);
    options.BGMToggle = &SwitchRow(window, "Music", 1, "배경음악", "Music", options, &OptionManager::OnBGMToggleChanged);
    options.FXToggle =
        &SwitchRow(window, "Effects", 2, "효과음", "Sound Effects", options, &OptionManager::OnFXToggleChanged);
    // Authored on: a first start (nothing stored) then runs no handler.
    options.BGMToggle->SetIsOnWithoutNotify(true);
    options.FXToggle->SetIsOnWithoutNotify(true);

    engine::GameObject& language = Row(window, "Language", 3, "언어", "Language");
    LanguageButton(language, "Korean", "한국어", "ko", -166);
    LanguageButton(language, "English", "English", "en", 0);

    engine::Button& close = UiWidgets::Button(window, "Close", "닫기", "Close", UiWidgets::NEUTRAL);
    UiWidgets::RectOf(close.gameObject()).Place({0.5f, 0}, {240, 80}, {0, 32});
    close.onClick.AddListener([&options] { options.CloseOptionPanel(); });

    panel.SetActive(false);
    return options;
}

engine::Button& OptionsPanelBuilder::BuildOpenButton(engine::GameObject& parent, OptionManager& options) {
    engine::Scene::ConstructionScope scope(parent.scene());
    engine::Image& face = UiWidgets::Panel(parent, "OptionsButton", UiWidgets::NEUTRAL);
    UiWidgets::RectOf(face.gameObject()).sizeDelta = {76, 76};
    auto& button = face.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    engine::GameObject& icon = UiWidgets::Element(face.gameObject(), "Gear");
    UiWidgets::RectOf(icon).Stretch(10, 10, 10, 10);
    auto& gear = icon.AddComponent<engine::Image>();
    gear.sprite = UiArt::Gear();
    gear.raycastTarget = false;
    button.onClick.AddListener([&options] { options.OpenOptionPanel(); });
    return button;
}

}  // namespace game
