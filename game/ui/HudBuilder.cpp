#include "game/ui/HudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtLibrary.h"
#include "game/ui/CurrencyLook.h"
#include "game/ui/GUIController.h"

namespace game {

namespace {

using engine::Theme;

constexpr float BAR_HEIGHT = 96;
constexpr float ICON_SIZE = 52;

engine::Label& Counter(engine::GameObject& bar, const char* name, const engine::Sprite& icon, engine::Color fallback,
                       float x, float width) {
    auto& image = Theme::Element(bar, std::string(name) + "Icon").AddComponent<engine::Image>();
    Theme::RectOf(image.gameObject()).Place({0, 0.5f}, {ICON_SIZE, ICON_SIZE}, {x, 0});
    image.sprite = icon;
    if (!icon.texture) image.color = fallback;
    image.preserveAspect = true;
    image.raycastTarget = false;

    engine::Label& label = Theme::Text(bar, std::string(name) + "Text", "0", Theme::TextRole::Hud);
    Theme::RectOf(label.gameObject()).Place({0, 0.5f}, {width, 60}, {x + ICON_SIZE + 10, 0});
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.bestFit = true;
    label.wrap = false;
    return label;
}

}  // namespace

GUIController& HudBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());

    // Under the bar, so a number rising into it passes behind the money.
    engine::GameObject& numbers = Theme::Element(canvas, "DamageNumbers");
    Theme::RectOf(numbers).Stretch();

    engine::Image& bar = Theme::Panel(canvas, "Hud", true);
    engine::RectTransform& barRect = Theme::RectOf(bar.gameObject());
    barRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    barRect.sizeDelta = {-16, BAR_HEIGHT};
    barRect.anchoredPosition = {0, -8};

    auto& hud = bar.gameObject().AddComponent<GUIController>();
    hud.goldText = &Counter(bar.gameObject(), "Gold", CurrencyLook::Coin(), CurrencyLook::GOLD, 18, 210);
    hud.gemText = &Counter(bar.gameObject(), "Gem", CurrencyLook::Gem(), CurrencyLook::GEM, 300, 140);
    hud.supplyText = &Counter(bar.gameObject(), "Supply", ArtLibrary::IconSprite(Icon::Population), Theme::TEXT_LIGHT, 516, 120);
    hud.m_damageNumberBase = &numbers.transform();
    hud.CanvasRect = &Theme::RectOf(canvas);
    return hud;
}

}  // namespace game
