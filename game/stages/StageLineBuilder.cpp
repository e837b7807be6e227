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

namespace game {

namespace {

using engine::Theme;

constexpr float TEXT_SIZE = 26;
constexpr float NUMBER_WIDTH = 110;
constexpr float GAP = 6;
constexpr float CAPTION_WIDTH = 52;
constexpr float DPS_WIDTH = CAPTION_WIDTH + GAP + NUMBER_WIDTH;
constexpr float PADDING = 16;

engine::Label& LineText(engine::GameObject& line, const char* name, engine::TextAnchor alignment) {
    engine::Label& label = Theme::Text(line, name, "", Theme::TextRole::Hud);
    label.fontSize = static_cast<int>(TEXT_SIZE);
    label.alignment = alignment;
    label.bestFit = true;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

}  // namespace

engine::Button& StageLineBuilder::Build(engine::GameObject& canvas, engine::Rect screen) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::Image& pill = Theme::Panel(canvas, "StageLine", true);
    engine::RectTransform& rect = Theme::RectOf(pill.gameObject());
    rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
    rect.sizeDelta = {screen.width, screen.height};
    rect.anchoredPosition = {screen.x, -screen.y};
    auto& button = pill.gameObject().AddComponent<engine::Button>();

    engine::Label& stage = LineText(pill.gameObject(), "StageText", engine::TextAnchor::MiddleLeft);
    Theme::RectOf(stage.gameObject()).Stretch(PADDING, 0, DPS_WIDTH + PADDING, 0);
    pill.gameObject().AddComponent<StageCaption>().stageText = &stage;

    // "DPS" reads the same in both languages.
    engine::Label& caption = LineText(pill.gameObject(), "DpsCaption", engine::TextAnchor::MiddleLeft);
    caption.SetText("DPS");
    caption.fontSize = 20;
    caption.color = Theme::GOLD;
    Theme::RectOf(caption.gameObject()).Place({1, 0.5f}, {CAPTION_WIDTH, screen.height}, {-(PADDING + NUMBER_WIDTH + GAP), 0});
    engine::Label& dps = LineText(pill.gameObject(), "DpsText", engine::TextAnchor::MiddleRight);
    dps.SetText("0.0");
    Theme::RectOf(dps.gameObject()).Place({1, 0.5f}, {NUMBER_WIDTH, screen.height}, {-PADDING, 0});
    pill.gameObject().AddComponent<DPSManager>().dpsText = &dps;
    return button;
}

}  // namespace game
