#pragma once
// How a text is laid out: its size, colour and weight, whether tags are read,
// wrapping, alignment in its box and shrinking to fit.
#include "engine/math/Color.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int size = 32;  // pixels in reference coordinates
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    bool richText = true;  // false: tags are shown as written
    bool wrap = true;      // break lines to the box width
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;
    // Above 0: shrink every size in proportion, down to this size, until the
    // text fits its box.
    int bestFitMinSize = 0;
    // <size=N> tags count as N times this: texts written for a canvas half as
    // wide as the 720-pixel reference read right with 2.
    float markupSizeScale = 1;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
