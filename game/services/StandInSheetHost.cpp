/*
 * Polls the sources every frame and keeps one sheet in step with the first that has something
 * pending. The panel, icon, texts and list are permanent and refilled by Show, while rows and
 * buttons are created for each sheet and dropped by ClearBuilt. A press only runs the source's
 * callback; the sheet changes or closes at a later Update, when the source's answer has changed.
 */
#include "game/services/StandInSheetHost.h"

#include <algorithm>

#include "engine/camera/ScreenSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

using engine::Theme;

constexpr float ROW_HEIGHT = 96;
constexpr float BUTTON_WIDTH = 250;
constexpr float BUTTON_GAP = 24;

engine::GameObject& BuildRow(engine::RectTransform& content, const StandInSheetRow& row) {
    engine::Image& box =
        Theme::Box(content.gameObject(), "Row", row.highlighted ? Theme::ROW : Theme::PANEL_SHADE);
    Theme::RectOf(box.gameObject()).sizeDelta = {0, ROW_HEIGHT};
    box.raycastTarget = false;
    const bool twoLines = !row.detail.empty();
    engine::Label& title = Theme::Text(box.gameObject(), "Title", row.title, Theme::TextRole::Body);
    title.alignment = engine::TextAnchor::MiddleLeft;
    title.bold = true;
    title.wrap = false;
    title.bestFit = true;
    // In a row of 96 the title takes the band from 44 to 88 above the bottom and the detail the
    // one from 8 to 52; without a detail the title gets the full height less 8 at each end. The
    // 170 at the right keeps clear of the value, 150 wide and 20 in from the edge.
    Theme::RectOf(title.gameObject()).Stretch(22, twoLines ? ROW_HEIGHT / 2 - 4 : 8, 170, 8);
    if (twoLines) {
        engine::Label& detail = Theme::Text(box.gameObject(), "Detail", row.detail, Theme::TextRole::Small);
        detail.alignment = engine::TextAnchor::MiddleLeft;
        detail.wrap = false;
        detail.bestFit = true;
        Theme::RectOf(detail.gameObject()).Stretch(22, 8, 170, ROW_HEIGHT / 2 - 4);
    }
    engine::Label& value = Theme::Text(box.gameObject(), "Value", row.value, Theme::TextRole::Body);
    value.alignment = engine::TextAnchor::MiddleRight;
    value.bold = row.highlighted;
    value.color = row.highlighted ? Theme::TEXT_DARK : Theme::TEXT_MUTED;
    value.wrap = false;
    value.bestFit = true;
    Theme::RectOf(value.gameObject()).Place({1, 0.5f}, {150, ROW_HEIGHT - 16}, {-20, 0});
    return box.gameObject();
}

}  // namespace

void StandInSheetHost::Awake() {
    Instance = this;
    Hide();
}

void StandInSheetHost::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StandInSheetHost::AddSource(std::unique_ptr<StandInSheetSource> source) { sources_.push_back(std::move(source)); }

void StandInSheetHost::Update() {
    for (const auto& source : sources_) {
        if (std::optional<StandInSheetView> view = source->Pending()) {
            // Rebuilding only on a visible change keeps the buttons alive between frames, so a
            // press can finish. A new request that looks the same keeps the callbacks already
            // built, so these should act on whatever is pending when pressed.
            if (!shown_ || !shown_->LooksLike(*view)) Show(std::move(*view));
            return;
        }
    }
    if (shown_) Hide();
}

void StandInSheetHost::Show(StandInSheetView view) {
    ClearBuilt();
    sheetPanel->SetActive(true);
    icon->sprite = view.icon;
    // A view without a picture hides the icon; the next one with a texture brings it back.
    icon->gameObject().SetActive(view.icon.texture != nullptr);
    if (view.fullScreen) {
        Theme::RectOf(icon->gameObject()).Place({0.5f, 0.5f}, {FULL_SCREEN_ICON_SIZE, FULL_SCREEN_ICON_SIZE}, {0, 40});
    } else {
        // The icon is shared by all sheets, so its normal place must be restored after a
        // full-screen one.
        Theme::RectOf(icon->gameObject()).Place({0.5f, 1}, {ICON_SIZE, ICON_SIZE}, {0, -28});
    }
    titleText->SetText(view.title);
    messageText->SetText(view.message);
    listView->SetActive(!view.rows.empty());
    if (view.fullScreen) {
        window->sizeDelta = {engine::ScreenSpace::REFERENCE_WIDTH, engine::ScreenSpace::REFERENCE_HEIGHT};
    } else {
        window->sizeDelta = {WINDOW_WIDTH, view.rows.empty() ? MESSAGE_WINDOW_HEIGHT : LIST_WINDOW_HEIGHT};
    }
    for (const StandInSheetRow& row : view.rows) built_.push_back(&BuildRow(*listContent, row));

    const auto count = static_cast<float>(view.buttons.size());
    // Centres the buttons as a group: two of them span 2 * 250 + 24 = 524, which puts their
    // middles at -137 and 137.
    const float span = count * BUTTON_WIDTH + (count - 1) * BUTTON_GAP;
    for (std::size_t i = 0; i < view.buttons.size(); ++i) {
        const StandInSheetButton& answer = view.buttons[i];
        engine::Button& button = Theme::MakeButton(buttonBar->gameObject(), "Answer", answer.caption, answer.style,
                                                   {BUTTON_WIDTH, Theme::BUTTON.y});
        Theme::RectOf(button.gameObject()).anchoredPosition = {
            -span / 2 + BUTTON_WIDTH / 2 + static_cast<float>(i) * (BUTTON_WIDTH + BUTTON_GAP), 0};
        // The listener owns a copy of the callback, independent of the view, which is moved away
        // below.
        const std::function<void()> press = answer.press;
        button.onClick.AddListener([press] {
            if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
            if (press) press();
        });
        built_.push_back(&button.gameObject());
        buttons_.push_back(&button);
    }
    // Last, because the loops above still read the view.
    shown_ = std::move(view);
}

void StandInSheetHost::Hide() {
    ClearBuilt();
    shown_.reset();
    // Awake also comes through here, and the check allows for a panel that is not set yet.
    if (sheetPanel) sheetPanel->SetActive(false);
}

void StandInSheetHost::ClearBuilt() {
    // Out of sight at once; removed at the end of the frame.
    for (engine::GameObject* object : built_) {
        object->SetActive(false);
        object->Destroy();
    }
    // Forgetting the pointers keeps Buttons() from returning dying objects and a second call from
    // destroying them again.
    built_.clear();
    buttons_.clear();
}

}  // namespace game
