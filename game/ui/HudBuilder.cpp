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

// Gold can grow to nineteen digits: it takes the bar's left side at full size, and the smaller gem and
// population counters share the right side, one above the other. Every label shrinks to fit, never
// below a size that still reads at arm's length.
struct CounterPlace {
    float x, y;  // the icon's left edge and the row's middle, from the bar's left middle
    float iconSize, width;
    int fontSize, minFontSize;
};

constexpr CounterPlace GOLD_PLACE{18, 0, 52, 392, Theme::HUD_SIZE, 24};
constexpr CounterPlace GEM_PLACE{494, 22, 34, 160, 28, 20};
constexpr CounterPlace SUPPLY_PLACE{494, -22, 34, 160, 28, 20};

engine::Label& Counter(engine::GameObject& bar, const char* name, const engine::Sprite& icon, engine::Color fallback,
                       const CounterPlace& place) {
    auto& image = Theme::Element(bar, std::string(name) + "Icon").AddComponent<engine::Image>();
    Theme::RectOf(image.gameObject()).Place({0, 0.5f}, {place.iconSize, place.iconSize}, {place.x, place.y});
    image.sprite = icon;
    if (!icon.texture) image.color = fallback;
    image.preserveAspect = true;
    image.raycastTarget = false;

    engine::Label& label = Theme::Text(bar, std::string(name) + "Text", "0", Theme::TextRole::Hud);
    Theme::RectOf(label.gameObject())
        .Place({0, 0.5f}, {place.width, place.iconSize + 8}, {place.x + place.iconSize + 8, place.y});
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.fontSize = place.fontSize;
    label.bestFit = true;
    label.minFontSize = place.minFontSize;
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
    hud.goldText = &Counter(bar.gameObject(), "Gold", CurrencyLook::Coin(), CurrencyLook::GOLD, GOLD_PLACE);
    hud.gemText = &Counter(bar.gameObject(), "Gem", CurrencyLook::Gem(), CurrencyLook::GEM, GEM_PLACE);
    hud.supplyText = &Counter(bar.gameObject(), "Supply", ArtLibrary::IconSprite(Icon::Population), Theme::TEXT_LIGHT,
                             SUPPLY_PLACE);
    hud.m_damageNumberBase = &numbers.transform();
    hud.CanvasRect = &Theme::RectOf(canvas);
    return hud;
}

}  // namespace game
