#include "game/ui/HudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

constexpr float BAR_HEIGHT = 96;
constexpr float ICON_SIZE = 52;

engine::Label& Counter(engine::GameObject& bar, const char* name, const engine::Sprite& icon, float x, float width) {
    engine::GameObject& iconObject = UiWidgets::Element(bar, std::string(name) + "Icon");
    UiWidgets::RectOf(iconObject).Place({0, 0.5f}, {ICON_SIZE, ICON_SIZE}, {x, 0});
    auto& image = iconObject.AddComponent<engine::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    image.raycastTarget = false;

    engine::Label& label = UiWidgets::Text(bar, std::string(name) + "Text", "0", 34);
    UiWidgets::RectOf(label.gameObject()).Place({0, 0.5f}, {width, 60}, {x + ICON_SIZE + 10, 0});
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.bold = true;
    label.bestFit = true;
    label.wrap = false;
    label.outlineWidth = 2;
    return label;
}

}  // namespace

GUIController& HudBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());

    // Under the bar, so a number rising into it passes behind the money.
    engine::GameObject& numbers = UiWidgets::Element(canvas, "DamageNumbers");
    UiWidgets::RectOf(numbers).Stretch();

    auto& bar = UiWidgets::Element(canvas, "Hud").AddComponent<engine::Image>();
    bar.color = UiWidgets::BAR;
    engine::RectTransform& barRect = UiWidgets::RectOf(bar.gameObject());
    barRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    barRect.sizeDelta = {0, BAR_HEIGHT};
    barRect.anchoredPosition = {0, 0};

    auto& hud = bar.gameObject().AddComponent<GUIController>();
    hud.goldText = &Counter(bar.gameObject(), "Gold", UiArt::Coin(), 18, 200);
    hud.gemText = &Counter(bar.gameObject(), "Gem", UiArt::Gem(), 290, 150);
    engine::Label& supply = UiWidgets::Text(bar.gameObject(), "SupplyText", "0/0", 30);
    // The right end stays free for an options button.
    UiWidgets::RectOf(supply.gameObject()).Place({1, 0.5f}, {150, 60}, {-100, 0});
    supply.alignment = engine::TextAnchor::MiddleRight;
    supply.bold = true;
    supply.outlineWidth = 2;
    hud.supplyText = &supply;
    hud.m_damageNumberBase = &numbers.transform();
    hud.CanvasRect = &UiWidgets::RectOf(canvas);
    return hud;
}

}  // namespace game
