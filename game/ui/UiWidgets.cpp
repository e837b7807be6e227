/*
 * Assembles interface objects out of a few shared steps. Element makes the child object with its
 * rectangle, Panel and Text put an image or a label on it, and Button and Switch combine these
 * into controls. Callers get a reference to the main component and do the placing themselves,
 * reaching the rectangle through RectOf. A change to Panel or Text therefore shows in the buttons
 * and switches too.
 */
#include "game/ui/UiWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/locale/LocaleTextManual.h"
#include "game/ui/UiArt.h"

namespace game {

namespace {

constexpr engine::Vector2 SWITCH_SIZE{110, 54};
constexpr float KNOB_SIZE = 44;

// A sliced image keeps its corners within the border unstretched, so one rounded picture serves
// panels of different sizes.
void MakeRounded(engine::Image& image) {
    image.sprite = UiArt::Rounded();
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = UiArt::ROUNDED_BORDER;
}

// x is the offset from the parent's middle. The knob ignores the pointer, so it does not take a
// press meant for the track.
engine::Image& Knob(engine::GameObject& parent, float x) {
    engine::GameObject& knob = UiWidgets::Element(parent, "Knob");
    UiWidgets::RectOf(knob).Place({0.5f, 0.5f}, {KNOB_SIZE, KNOB_SIZE}, {x, 0});
    auto& image = knob.AddComponent<engine::Image>();
    image.sprite = UiArt::Knob();
    image.raycastTarget = false;
    return image;
}

}  // namespace

engine::GameObject& UiWidgets::Element(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    object.AddComponent<engine::RectTransform>();
    return object;
}

// The object must already have a RectTransform, as those made by Element do; the result is
// dereferenced without a check.
engine::RectTransform& UiWidgets::RectOf(engine::GameObject& object) {
    return *object.GetComponent<engine::RectTransform>();
}

engine::Image& UiWidgets::Panel(engine::GameObject& parent, const std::string& name, engine::Color colour) {
    auto& image = Element(parent, name).AddComponent<engine::Image>();
    MakeRounded(image);
    image.color = colour;
    return image;
}

engine::Image& UiWidgets::Backdrop(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = Element(parent, name);
    RectOf(object).Stretch();
    auto& image = object.AddComponent<engine::Image>();
    image.color = BACKDROP;
    image.raycastTarget = true;
    return image;
}

engine::Label& UiWidgets::Text(engine::GameObject& parent, const std::string& name, const std::string& text,
                               int fontSize) {
    auto& label = Element(parent, name).AddComponent<engine::Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = TEXT;
    label.shadowColor = engine::Color(0, 0, 0, 0.45f);
    return label;
}

engine::Label& UiWidgets::LocaleCaption(engine::GameObject& parent, const std::string& name, const std::string& ko,
                                        const std::string& en, int fontSize) {
    // The label starts with the Korean text; the added component holds both languages.
    engine::Label& label = Text(parent, name, ko, fontSize);
    label.gameObject().AddComponent<LocaleTextManual>(ko, en);
    return label;
}

engine::Button& UiWidgets::Button(engine::GameObject& parent, const std::string& name, const std::string& ko,
                                  const std::string& en, engine::Color colour) {
    engine::Image& face = Panel(parent, name, colour);
    auto& button = face.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    engine::Label& caption = LocaleCaption(face.gameObject(), "Caption", ko, en, 32);
    caption.bold = true;
    caption.bestFit = true;
    // Without wrapping a long caption stays on one line, leaving bestFit to deal with its length.
    caption.wrap = false;
    RectOf(caption.gameObject()).Stretch(8, 4, 8, 4);
    return button;
}

engine::Toggle& UiWidgets::Switch(engine::GameObject& parent, const std::string& name) {
    engine::Image& track = Panel(parent, name, engine::Color(0.35f, 0.38f, 0.45f));
    // The track gets a fixed size here, and the knob's travel below is worked out from the same
    // constant, so the two stay in step.
    RectOf(track.gameObject()).sizeDelta = SWITCH_SIZE;
    auto& toggle = track.gameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = &track;
    // (110 - 44) / 2 = 33 would bring the knob flush with the track's end; taking off 5 gives 28
    // and leaves the same gap as above and below it, (54 - 44) / 2 = 5.
    const float knobTravel = (SWITCH_SIZE.x - KNOB_SIZE) / 2 - 5;
    Knob(track.gameObject(), -knobTravel);
    // Covers the off look while on.
    engine::Image& on = Panel(track.gameObject(), "On", ACCEPT);
    RectOf(on.gameObject()).Stretch();
    // The toggle sits on the track, so the layer above it must let the pointer through.
    on.raycastTarget = false;
    Knob(on.gameObject(), knobTravel);
    toggle.checkmark = &on.gameObject();
    return toggle;
}

}  // namespace game
