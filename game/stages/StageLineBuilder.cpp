/*
 * Lays out the HUD's stage line as one panel that is also a button: stage number and monster name
 * on the left, the damage meter on the right. Both sides are boxes split into a small gold caption
 * above and a larger value below. The components that fill the labels sit on the panel itself, so
 * they live and go with it.
 */
#include "game/stages/StageLineBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/stages/DPSManager.h"
#include "game/stages/StageCaption.h"
#include "game/ui/CurrencyLook.h"

namespace game {

namespace {

using engine::Theme;

constexpr int CAPTION_SIZE = 19;
constexpr int VALUE_SIZE = 25;
constexpr float DPS_WIDTH = 150;
constexpr float PADDING = 18;

// A line of text in the upper or lower half of its box.
engine::Label& LineText(engine::GameObject& box, const char* name, int size, bool upper, engine::TextAnchor alignment) {
    // The text is created empty; the callers or the components set it later.
    engine::Label& label = Theme::Text(box, name, "", Theme::TextRole::Hud);
    label.fontSize = size;
    label.minFontSize = 12;
    label.alignment = alignment;
    // Long names shrink to fit, from the given size down to 12, and stay on one line.
    label.bestFit = true;
    label.wrap = false;
    label.outlineWidth = 1.5f;
    engine::RectTransform& rect = Theme::RectOf(label.gameObject());
    // The anchors span the full width and one half of the height, so with a size delta of zero the
    // label is exactly half its box.
    rect.SetAnchors({0, upper ? 0.5f : 0.0f}, {1, upper ? 1.0f : 0.5f}, {0.5f, 0.5f});
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, upper ? -3.0f : 3.0f};
    return label;
}

}  // namespace

engine::Button& StageLineBuilder::Build(engine::GameObject& canvas, engine::Rect screen) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::Image& pill = Theme::Panel(canvas, "StageLine", true);
    engine::RectTransform& rect = Theme::RectOf(pill.gameObject());
    rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
    rect.sizeDelta = {screen.width, screen.height};
    // The rectangle counts y downwards from the top, the anchored position upwards, hence the
    // minus sign.
    rect.anchoredPosition = {screen.x, -screen.y};
    auto& button = pill.gameObject().AddComponent<engine::Button>();

    engine::GameObject& stage = Theme::Element(pill.gameObject(), "Stage");
    // The right inset is 150 + 18 = 168, just what the meter and its padding take up, so a long
    // monster name cannot run into the damage figure.
    Theme::RectOf(stage).Stretch(PADDING, 0, DPS_WIDTH + PADDING, 0);
    auto& caption = pill.gameObject().AddComponent<StageCaption>();
    caption.stageText = &LineText(stage, "StageText", CAPTION_SIZE, true, engine::TextAnchor::MiddleLeft);
    caption.stageText->color = CurrencyLook::GOLD;
    caption.nameText = &LineText(stage, "NameText", VALUE_SIZE, false, engine::TextAnchor::MiddleLeft);

    engine::GameObject& meter = Theme::Element(pill.gameObject(), "Dps");
    // Anchored to the middle of the right edge and 18 pixels in from it; a change of DPS_WIDTH
    // moves the border of both boxes together.
    Theme::RectOf(meter).Place({1, 0.5f}, {DPS_WIDTH, screen.height}, {-PADDING, 0});
    // "DPS" reads the same in both languages.
    engine::Label& unit = LineText(meter, "DpsCaption", CAPTION_SIZE, true, engine::TextAnchor::MiddleRight);
    unit.SetText("DPS");
    unit.color = CurrencyLook::GOLD;
    engine::Label& dps = LineText(meter, "DpsText", VALUE_SIZE, false, engine::TextAnchor::MiddleRight);
    // Shown until the meter writes its first value, in the same form as after a reset.
    dps.SetText("0.0");
    pill.gameObject().AddComponent<DPSManager>().dpsText = &dps;
    // No click action is attached here; that is left to the caller.
    return button;
}

}  // namespace game
