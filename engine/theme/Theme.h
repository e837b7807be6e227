#pragma once
// The look of the interface in one place: a bright, friendly palette, the
// text sizes (readable at arm's length on the 720×1280 reference), and
// factories that build the common widgets as objects, so every screen is
// made of the same parts:
//   Image& panel = Theme::Panel(root, "Settings");
//   Button& buy = Theme::MakeButton(panel.gameObject(), "Buy", "구매 Buy", Theme::ButtonStyle::Primary);
// Each factory makes a child of `parent` with a RectTransform, centred in its
// parent at a sensible size; place it with RectTransform::Place or Stretch.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class Label;
class RectTransform;
class RepeatButton;
class ScrollRect;
class Slider;
class Toggle;
class VerticalLayoutGroup;

class Theme {
public:
    // Palette.
    static constexpr Color BACKGROUND_TOP = Color::Hex(0x5B7CFA);
    static constexpr Color BACKGROUND_BOTTOM = Color::Hex(0x8A5CF0);
    static constexpr Color PANEL = Color::Hex(0xFFF8EC);
    static constexpr Color PANEL_SHADE = Color::Hex(0xFCEBD2);
    static constexpr Color PANEL_BORDER = Color::Hex(0xE0A96D);
    static constexpr Color DARK_PANEL = Color::Hex(0x1E2450, 0.82f);
    static constexpr Color ROW = Color::Hex(0xFFFFFF);
    static constexpr Color WELL = Color::Hex(0xF2DFC4);  // a sunken area of a panel (behind lists)
    static constexpr Color PRIMARY = Color::Hex(0x3CC35F);
    static constexpr Color SECONDARY = Color::Hex(0x3F9BF2);
    static constexpr Color DANGER = Color::Hex(0xF2555A);
    static constexpr Color NEUTRAL = Color::Hex(0xA7AFC2);
    static constexpr Color TEXT_DARK = Color::Hex(0x4A3527);
    static constexpr Color TEXT_LIGHT = Color::Hex(0xFFFFFF);
    static constexpr Color TEXT_MUTED = Color::Hex(0x9A8572);
    static constexpr Color OUTLINE = Color::Hex(0x2A1E3C);
    static constexpr Color TRACK = Color::Hex(0x5A3A28, 0.3f);
    static constexpr Color SWITCH_ON = Color::Hex(0x3CC35F);
    static constexpr Color SWITCH_OFF = Color::Hex(0xC3C8D6);
    static constexpr Color BACKDROP = Color(0.05f, 0.04f, 0.12f, 0.6f);

    // Text sizes in reference pixels.
    static constexpr int TITLE_SIZE = 64;
    static constexpr int HEADING_SIZE = 44;
    static constexpr int BODY_SIZE = 30;
    static constexpr int SMALL_SIZE = 24;
    static constexpr int BUTTON_SIZE = 34;
    static constexpr int HUD_SIZE = 38;

    // Sizes of the standard widgets.
    static constexpr Vector2 BUTTON{300, 100};
    static constexpr Vector2 SWITCH{112, 60};
    static constexpr float BAR_HEIGHT = 36;
    static constexpr float SPACING = 16;

    enum class ButtonStyle { Primary, Secondary, Danger, Neutral };
    enum class TextRole {
        Title,    // big, white with a dark outline: over the backdrop
        Heading,  // dark, bold: a panel's title
        Body,     // dark: a panel's text
        Small,    // muted: notes and descriptions
        Caption,  // white, bold: on buttons
        Hud,      // white, bold, outlined: numbers over the game
    };

    static Color ButtonColor(ButtonStyle style);

    // An empty element (a container), 100×100 in the middle of its parent.
    static GameObject& Element(GameObject& parent, const std::string& name);
    static RectTransform& RectOf(GameObject& object);

    // The screen's gradient backdrop, filling the parent.
    static Image& Background(GameObject& parent, const std::string& name = "Background");
    // A rounded card: cream with a warm border, or deep and translucent (HUD bars, over the field).
    static Image& Panel(GameObject& parent, const std::string& name, bool dark = false);
    // A plain rounded box tinted by colour (a list row, a card).
    static Image& Box(GameObject& parent, const std::string& name, Color colour);
    // A dimmed layer over the whole parent that catches the pointer, so nothing below can be pressed.
    static Image& Backdrop(GameObject& parent, const std::string& name = "Backdrop");

    static Label& Text(GameObject& parent, const std::string& name, const std::string& text, TextRole role);
    // A rounded button with its caption in a child "Caption" (fits itself to the button).
    static Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption,
                              ButtonStyle style, Vector2 size = BUTTON);
    // The same, acting again and again while held (see RepeatButton).
    static RepeatButton& MakeRepeatButton(GameObject& parent, const std::string& name, const std::string& caption,
                                          ButtonStyle style, Vector2 size = BUTTON);
    static Label& CaptionOf(Button& button);
    // An on/off switch: a pill whose knob slides right and turns green while on.
    static Toggle& Switch(GameObject& parent, const std::string& name, bool on = false);
    // A rounded bar whose fill shows the value (health, progress, volume);
    // interactable ones follow the pointer.
    static Slider& Bar(GameObject& parent, const std::string& name, Color fill, Vector2 size = {400, BAR_HEIGHT});

    // A vertical scroll view: a clipped view whose content stacks its children
    // top to bottom at their own heights, as wide as the view.
    struct ScrollList {
        ScrollRect& scroll;
        RectTransform& content;
        LayoutGroup& layout;
    };
    static ScrollList MakeScrollList(GameObject& parent, const std::string& name, float spacing = SPACING,
                                     Padding padding = {SPACING, SPACING, SPACING, SPACING});
    // The same with the content in a grid of equal cells (cards).
    static ScrollList MakeScrollGrid(GameObject& parent, const std::string& name, Vector2 cellSize, int columns,
                                     Vector2 spacing = {SPACING, SPACING},
                                     Padding padding = {SPACING, SPACING, SPACING, SPACING});
};

}  // namespace engine
