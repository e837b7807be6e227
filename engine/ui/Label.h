#pragma once
// A text of the interface. Rich labels read <color=...>, <size=N>, <i> tags;
// plain labels show the text as it is. The drawn text is cached and made anew
// only when the text or its look changes.
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        if (text != text_) {
            text_ = std::move(text);
            ++revision_;
        }
    }

    int fontSize = 32;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    // Shrinks the font (down to minFontSize) until the text fits its rectangle.
    bool bestFit = false;
    int minFontSize = 14;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;
    // <size=N> tags count as N times this (see TextStyle::markupSizeScale).
    float markupSizeScale = 1.0f;
    // A dark edge keeps text readable over busy pictures; width 0 draws none.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    // A soft drop shadow under the text; alpha 0 draws none.
    Color shadowColor = Color::Clear();

    // Grows with every change of the text (lets drawing caches skip work).
    unsigned revision() const { return revision_; }

private:
    std::string text_;
    unsigned revision_ = 0;
};

}  // namespace engine
