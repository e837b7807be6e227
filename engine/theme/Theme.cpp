/*
 * Builds the themed widgets as objects in the parent's scene. Each maker creates its objects
 * through Element, which gives them the RectTransform that RectOf relies on, then adds and sets up
 * the components and returns the one the caller will want to adjust. Pictures come from ThemeArt;
 * several makers check for a missing texture and fall back to a plain colour or size. Sizes set
 * here are starting values that a caller may change through RectOf.
 */
#include "engine/theme/Theme.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/SwitchLook.h"
#include "engine/theme/ThemeArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RepeatButton.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

constexpr float KNOB_SIZE = 52;
// The gap between a bar's track and its fill, on all four sides.
constexpr float BAR_INSET = 4;

// The border is the edge of the sprite that keeps its shape while the middle stretches, so it has
// to match the picture passed in.
Image& sliced(GameObject& parent, const std::string& name, const Sprite& sprite, float border) {
    auto& image = Theme::Element(parent, name).AddComponent<Image>();
    image.sprite = sprite;
    image.type = Image::Type::Sliced;
    image.sliceBorder = border;
    return image;
}

// A clipped view with an empty content rectangle anchored along its top.
std::pair<ScrollRect&, RectTransform&> ScrollView(GameObject& parent, const std::string& name) {
    GameObject& view = Theme::Element(parent, name);
    Theme::RectOf(view).sizeDelta = {640, 800};
    // Catches drags between the rows too; invisible.
    view.AddComponent<Image>().color = Color::Clear();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& box = Theme::Element(view, "Content");
    RectTransform& content = Theme::RectOf(box);
    // Anchored to the full top edge with the pivot at the top middle, so the content is as wide as
    // the view and grows downwards.
    content.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    // No extra width beyond the anchors and no height yet; the layout group added by the caller
    // sets the height from its rows.
    content.sizeDelta = {0, 0};
    scroll.content = &content;
    return {scroll, content};
}

}  // namespace

Color Theme::ButtonColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return PRIMARY;
        case ButtonStyle::Secondary: return SECONDARY;
        case ButtonStyle::Danger: return DANGER;
        case ButtonStyle::Neutral: return NEUTRAL;
    }
    // Reached only by a value outside the enumerators, as the switch returns for each of them.
    return PRIMARY;
}

// The RectTransform is added here at once, so that RectOf can be used on the result straight away.
GameObject& Theme::Element(GameObject& parent, const std::string& name) {
    GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    object.AddComponent<RectTransform>();
    return object;
}

// The object must have a RectTransform, as those made by Element do; the pointer is not checked.
RectTransform& Theme::RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

Image& Theme::Background(GameObject& parent, const std::string& name) {
    auto& image = Element(parent, name).AddComponent<Image>();
    RectOf(image.gameObject()).Stretch();
    image.sprite = ThemeArt::Background();
    // Decoration only: presses are not caught here.
    image.raycastTarget = false;
    // The picture carries the gradient; a plain box can show just one colour, so it takes the one
    // halfway between top and bottom.
    if (!image.sprite.texture) image.color = Color::Lerp(BACKGROUND_TOP, BACKGROUND_BOTTOM, 0.5f);
    return image;
}

Image& Theme::Panel(GameObject& parent, const std::string& name, bool dark) {
    Image& image = sliced(parent, name, dark ? ThemeArt::DarkPanel() : ThemeArt::LightPanel(), ThemeArt::PANEL_BORDER);
    RectOf(image.gameObject()).sizeDelta = {600, 400};
    // The pictures carry their own colours; without them the plain box shows the main one.
    if (!image.sprite.texture) image.color = dark ? DARK_PANEL : PANEL;
    return image;
}

// The shape is tinted with the given colour, so unlike a panel it needs no separate colour when
// the picture is missing.
Image& Theme::Box(GameObject& parent, const std::string& name, Color colour) {
    Image& image = sliced(parent, name, ThemeArt::Rounded(), ThemeArt::ROUNDED_BORDER);
    image.color = colour;
    return image;
}

Image& Theme::Backdrop(GameObject& parent, const std::string& name) {
    auto& image = Element(parent, name).AddComponent<Image>();
    RectOf(image.gameObject()).Stretch();
    image.color = BACKDROP;
    // Covers the whole parent and catches presses, which keeps them from what lies behind it.
    image.raycastTarget = true;
    return image;
}

Label& Theme::Text(GameObject& parent, const std::string& name, const std::string& text, TextRole role) {
    auto& label = Element(parent, name).AddComponent<Label>();
    label.SetText(text);
    // Set before the switch so that a role can replace it, as the title does with a larger box.
    RectOf(label.gameObject()).sizeDelta = {600, 60};
    switch (role) {
        case TextRole::Title:
            label.fontSize = TITLE_SIZE;
            label.bold = true;
            label.color = TEXT_LIGHT;
            label.outlineColor = OUTLINE;
            label.outlineWidth = 4;
            RectOf(label.gameObject()).sizeDelta = {640, 90};
            break;
        case TextRole::Heading:
            label.fontSize = HEADING_SIZE;
            label.bold = true;
            label.color = TEXT_DARK;
            break;
        case TextRole::Body:
            label.fontSize = BODY_SIZE;
            label.color = TEXT_DARK;
            break;
        case TextRole::Small:
            label.fontSize = SMALL_SIZE;
            label.color = TEXT_MUTED;
            break;
        // For text on a coloured button face: light, with a faint shadow to set it off.
        case TextRole::Caption:
            label.fontSize = BUTTON_SIZE;
            label.bold = true;
            label.color = TEXT_LIGHT;
            label.shadowColor = Color(0, 0, 0, 0.3f);
            break;
        // Outlined so that it stays readable over whatever is drawn behind it.
        case TextRole::Hud:
            label.fontSize = HUD_SIZE;
            label.bold = true;
            label.color = TEXT_LIGHT;
            label.outlineColor = OUTLINE;
            label.outlineWidth = 3;
            break;
    }
    return label;
}

namespace {

// A button's face with its caption; the caller adds the pressable component.
Image& buttonFace(GameObject& parent, const std::string& name, const std::string& caption, Theme::ButtonStyle style,
                  Vector2 size) {
    Image& face = sliced(parent, name, ThemeArt::ButtonFace(), ThemeArt::BUTTON_BORDER);
    // The face picture is shared by the button styles; the tint alone tells them apart.
    face.color = Theme::ButtonColor(style);
    Theme::RectOf(face.gameObject()).sizeDelta = size;
    // CaptionOf finds the label by this name, so the two must change together.
    Label& label = Theme::Text(face.gameObject(), "Caption", caption, Theme::TextRole::Caption);
    // Kept on one line, so a long caption shrinks to fit the face's width and does not wrap. It
    // stops at four below the small text size.
    label.wrap = false;
    label.bestFit = true;
    label.minFontSize = Theme::SMALL_SIZE - 4;
    // Centred on the face above the lip.
    Theme::RectOf(label.gameObject()).Stretch(14, ThemeArt::BUTTON_LIP + 4, 14, 4);
    return face;
}

}  // namespace

Button& Theme::MakeButton(GameObject& parent, const std::string& name, const std::string& caption, ButtonStyle style,
                          Vector2 size) {
    Image& face = buttonFace(parent, name, caption, style, size);
    auto& button = face.gameObject().AddComponent<Button>();
    // Ties the button to its face, the graphic that stands for its state.
    button.targetGraphic = &face;
    return button;
}

// Differs from MakeButton only in the component added; the face and caption are the same.
RepeatButton& Theme::MakeRepeatButton(GameObject& parent, const std::string& name, const std::string& caption,
                                      ButtonStyle style, Vector2 size) {
    Image& face = buttonFace(parent, name, caption, style, size);
    auto& button = face.gameObject().AddComponent<RepeatButton>();
    button.targetGraphic = &face;
    return button;
}

// For buttons that have a "Caption" child with a Label, as MakeButton gives them. Neither the
// child nor the label is checked, so a button put together in another way must not be passed.
Label& Theme::CaptionOf(Button& button) {
    GameObject* caption = button.gameObject().Find("Caption");
    return *caption->GetComponent<Label>();
}

Toggle& Theme::Switch(GameObject& parent, const std::string& name, bool on) {
    GameObject& object = Element(parent, name);
    RectOf(object).sizeDelta = SWITCH;
    auto& track = object.AddComponent<Image>();
    track.sprite = ThemeArt::Pill(int(SWITCH.y));
    track.type = Image::Type::Sliced;
    // Half the height, so the round ends keep their shape at any width.
    track.sliceBorder = SWITCH.y / 2;
    auto& toggle = object.AddComponent<Toggle>();
    toggle.targetGraphic = &track;
    // Sets the starting state without telling listeners, and before SwitchLook is added, whose
    // Awake reads it to begin at the right end without a glide.
    toggle.SetIsOnWithoutNotify(on);

    auto& knob = Element(object, "Knob").AddComponent<Image>();
    knob.sprite = ThemeArt::Knob();
    // The track takes the presses, so the knob on top of it must not catch them.
    knob.raycastTarget = false;
    RectOf(knob.gameObject()).sizeDelta = {KNOB_SIZE, KNOB_SIZE};
    // Without the picture the knob is a plain box, made smaller, 44 in place of 52, to leave more
    // of the track showing around it.
    if (!knob.sprite.texture) RectOf(knob.gameObject()).sizeDelta = {KNOB_SIZE - 8, KNOB_SIZE - 8};

    auto& look = object.AddComponent<SwitchLook>();
    look.track = &track;
    look.knob = &RectOf(knob.gameObject());
    // Puts the knob's centre half the height from either end, in the middle of the round cap. A
    // switch of 100 by 60 would give 20, which leaves the centre 30 from the end.
    look.travel = (SWITCH.x - SWITCH.y) / 2;
    look.onColor = SWITCH_ON;
    look.offColor = SWITCH_OFF;
    return toggle;
}

Slider& Theme::Bar(GameObject& parent, const std::string& name, Color fill, Vector2 size) {
    const int height = int(size.y);
    Image& track = sliced(parent, name, ThemeArt::Pill(height), size.y / 2);
    track.color = TRACK;
    RectOf(track.gameObject()).sizeDelta = size;
    auto& slider = track.gameObject().AddComponent<Slider>();

    // The fill area is inset so the fill sits inside the track's rim.
    GameObject& area = Element(track.gameObject(), "FillArea");
    RectOf(area).Stretch(BAR_INSET, BAR_INSET, BAR_INSET, BAR_INSET);
    // The inset comes off above and below: a bar 24 high has a fill of 16 with a border of 8, so
    // the fill's ends are as round as the track's.
    const float fillHeight = size.y - 2 * BAR_INSET;
    Image& bar = sliced(area, "Fill", ThemeArt::Pill(int(fillHeight)), fillHeight / 2);
    bar.color = fill;
    bar.raycastTarget = false;
    RectTransform& fillRect = RectOf(bar.gameObject());
    // Spans the whole fill area, with the pivot at the left edge, the side the bar fills from.
    fillRect.SetAnchors({0, 0}, {1, 1}, {0, 0.5f});
    fillRect.sizeDelta = {0, 0};
    slider.fillRect = &fillRect;
    // The fill was attached after the slider was made, so the current value is set once more to
    // bring the fill in line with it, without telling listeners.
    slider.SetValueWithoutNotify(slider.value());
    return slider;
}

Theme::ScrollList Theme::MakeScrollList(GameObject& parent, const std::string& name, float spacing, Padding padding) {
    auto [scroll, content] = ScrollView(parent, name);
    auto& layout = content.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding = padding;
    // The content starts with no height; this makes it as tall as its rows, which gives the view
    // something to scroll.
    layout.fitContentHeight = true;
    return {scroll, content, layout};
}

Theme::ScrollList Theme::MakeScrollGrid(GameObject& parent, const std::string& name, Vector2 cellSize, int columns,
                                        Vector2 spacing, Padding padding) {
    auto [scroll, content] = ScrollView(parent, name);
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.cellSpacing = spacing;
    grid.columns = columns;
    grid.padding = padding;
    grid.fitContentHeight = true;
    // The grid takes the place that the vertical group has in MakeScrollList, so callers handle
    // both kinds of list alike.
    return {scroll, content, grid};
}

}  // namespace engine
