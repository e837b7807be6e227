/*
 * Assembles the health bar from three rounded pictures: a frame, and inside it two sliders whose
 * fills lie one over the other. The same sliced picture style serves them all, so only the colours
 * and keys differ. Build hands the finished sliders to an EnemyHP on the frame, which moves them
 * from then on.
 */
#include "game/stages/EnemyHPBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/field/SpriteFactory.h"
#include "game/stages/EnemyHP.h"

namespace game {

namespace {

constexpr float INSET = 4;
// Corners of 10 on both sides leave 32 - 20 = 12 pixels in the middle to stretch, so a bar of any
// greater length keeps its round ends.
constexpr int ART_SIZE = 32;
constexpr float SLICE = 10;

// The picture is looked up by its key, so each colour pair needs a key of its own. The colours are
// captured by value and do not depend on this call's parameters still being there when the canvas
// is drawn.
engine::Sprite Pill(const char* key, engine::Color32 top, engine::Color32 bottom) {
    return SpriteFactory::Get(
        key,
        [top, bottom] {
            engine::PixelCanvas canvas(ART_SIZE, ART_SIZE);
            canvas.FillRoundedRect({0, 0, ART_SIZE, ART_SIZE}, SLICE, engine::Paint::Vertical(top, bottom));
            return canvas;
        },
        {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT, engine::TextureFilter::Linear);
}

engine::Image& AddPill(engine::GameObject& object, engine::Sprite sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = SLICE;
    // The bar only displays, so it must not catch touches meant for what lies beneath it.
    image.raycastTarget = false;
    return image;
}

// A bar is an inset box with the slider and, inside it, a child that the slider resizes as its
// fill.
engine::Slider& AddBar(engine::GameObject& frame, const char* name, engine::Sprite fill) {
    engine::Scene& scene = frame.scene();
    engine::GameObject& bar = scene.CreateObject(name, &frame.transform());
    bar.AddComponent<engine::RectTransform>().Stretch(INSET, INSET, INSET, INSET);
    auto& slider = bar.AddComponent<engine::Slider>();
    engine::GameObject& filled = scene.CreateObject("Fill", &bar.transform());
    auto& fillRect = filled.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    AddPill(filled, std::move(fill));
    slider.fillRect = &fillRect;
    // Starts full and without notifying, as setting up the bar is not a change of health.
    slider.SetValueWithoutNotify(1);
    return slider;
}

}  // namespace

EnemyHP& EnemyHPBuilder::Build(engine::GameObject& parent, engine::Rect screen) {
    engine::Scene& scene = parent.scene();
    engine::Scene::ConstructionScope scope(scene);
    engine::GameObject& frame = scene.CreateObject("EnemyHP", &parent.transform());
    auto& rect = frame.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
    rect.sizeDelta = {screen.width, screen.height};
    // The anchor is the parent's top-left corner with y pointing up, so a bar 40 pixels down the
    // screen is placed at -40.
    rect.anchoredPosition = {screen.x, -screen.y};
    AddPill(frame, Pill("ui/hp-frame", engine::Color32::Hex(0x2a2238), engine::Color32::Hex(0x120e1a)));

    auto& hp = frame.AddComponent<EnemyHP>();
    // Red is created before Yellow, and later siblings are drawn on top, so the order of these two
    // calls decides which bar is in front.
    hp.RedSlider = &AddBar(frame, "Red", Pill("ui/hp-red", engine::Color32::Hex(0xff5a4a), engine::Color32::Hex(0xc2231c)));
    hp.YellowSlider =
        &AddBar(frame, "Yellow", Pill("ui/hp-yellow", engine::Color32::Hex(0xffe866), engine::Color32::Hex(0xf0b021)));
    return hp;
}

}  // namespace game
