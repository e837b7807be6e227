#pragma once
// The code-drawn pictures of the interface theme, made once per run through
// the scene renderer. Shapes that take a colour are drawn in white and greys
// and tinted by their Image's colour, so one picture serves every colour
// (and the pressed and disabled looks). Without a scene renderer (tests that
// draw nothing) each sprite is empty and its Image shows a plain rectangle.
#include "engine/render/Sprite.h"

namespace engine {

class ThemeArt {
public:
    // Nine-slice borders (texels, shown as canvas units).
    static constexpr float PANEL_BORDER = 30;
    static constexpr float BUTTON_BORDER = 30;
    static constexpr float ROUNDED_BORDER = 20;
    // The button's darker lower edge, part of its picture.
    static constexpr float BUTTON_LIP = 8;

    // A cream card with a warm border, in its own colours.
    static Sprite LightPanel();
    // A deep translucent card with a thin light rim, in its own colours.
    static Sprite DarkPanel();
    // White rounded face over a grey lip: tinted to the button's colour.
    static Sprite ButtonFace();
    // A plain white rounded rectangle, for tinted boxes.
    static Sprite Rounded();
    // A white pill exactly `height` texels high (its ends are half circles):
    // nine-sliced with a border of height / 2 it makes bars of any length.
    static Sprite Pill(int height);
    // A white disc with a soft shadow below it: a switch's knob.
    static Sprite Knob();
    // The screen's backdrop: a vertical gradient from the theme's top colour to its bottom one.
    static Sprite Background();
    static Sprite Star();
};

}  // namespace engine
