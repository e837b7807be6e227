#pragma once
// A text broken into lines and placed in a box: runs of one look each, with
// their rectangles relative to the box's top-left corner. Lines break at
// spaces; a word longer than the line (Korean written without spaces, say)
// breaks between characters. Built once per change of text, style or box, and
// drawn every frame by TextRenderer.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;

struct TextRun {
    std::string text;
    int size = 0;
    int fontStyle = 0;  // Font::BOLD | Font::ITALIC
    Color color;
    Rect rect;  // relative to the box's top-left corner
    bool operator==(const TextRun&) const = default;
};

struct TextLayout {
    std::vector<TextRun> runs;
    Vector2 size;       // of all the lines together: the text's preferred size
    int lineCount = 0;
    int fontSize = 0;   // the base size used, smaller than asked after a best fit
    bool fits = true;   // within the box (always, for an unbounded box)

    // A box side of 0 or less is unbounded: no wrapping (width) or no
    // vertical limit (height), and alignment against the text's own size.
    static TextLayout Build(Font& font, std::string_view text, const TextStyle& style, Vector2 box);
};

}  // namespace engine
