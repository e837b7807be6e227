#pragma once
// Draws interface Labels through the text renderer. Each label keeps its
// laid-out text until its text, look or box changes, and the text renderer
// keeps the rendered words, so an unchanged label costs only its draw calls.
// A scaled label (a pressed button, a popping panel) is laid out at its drawn
// size, so its text stays sharp.
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class GameObject;
class Label;
class TextRenderer;

class LabelPainter {
public:
    explicit LabelPainter(TextRenderer& text) : text_(text) {}

    // `box` in screen pixels; `scale` is how much larger than laid out it is drawn.
    void Draw(const Label& label, Rect box, float scale, Color colour);
    // Forgets the layouts of the labels on an object that is going away.
    void Forget(const GameObject& object);
    size_t CachedLayouts() const { return layouts_.size(); }

private:
    struct Cached {
        unsigned revision = 0;
        TextStyle style;
        Vector2 box;
        TextLayout layout;
    };

    TextRenderer& text_;
    std::unordered_map<const Label*, Cached> layouts_;
};

}  // namespace engine
