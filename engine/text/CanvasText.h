#pragma once
// Text drawn straight into a code-drawn image (chart labels), with the
// installed font; nothing is drawn when no font can be opened.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

class Font;

class CanvasText {
public:
    enum class Align { Left, Centre, Right };

    explicit CanvasText(Font* font) : font_(font) {}

    // One line whose top edge is at `at.y`; `at.x` is its left edge, middle or right edge by `align`.
    void Draw(PixelCanvas& canvas, const std::string& text, Vector2 at, int size, Color32 colour,
              Align align = Align::Left) const;
    int Width(const std::string& text, int size) const;

private:
    Font* font_;
};

}  // namespace engine
