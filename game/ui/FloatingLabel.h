#pragma once
// What the floating damage number and the floating message share: a coloured
// label that rises from the canvas point of a world position and then goes
// back to its pool. (Nothing fades, despite StartFadeFrom's name.)
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class FloatingLabel : public engine::Component {
public:
    engine::Label* centerText = nullptr;
    // Anchored at the canvas centre; its anchored position is animated.
    engine::RectTransform* rectTransform = nullptr;

    // Shows "<color=" + color + ">" + text + "</color>".
    void SetText(const std::string& text, const std::string& color);
    // Rises `height` canvas units over `duration` seconds (quadratic ease-out),
    // then returns to its pool.
    void StartFadeFrom(engine::Vector3 position, float height, float duration);
    // The same from a canvas point.
    void StartRiseAt(engine::Vector2 canvasStart, float height, float duration);
    // Its box on the canvas where it is now, from the length of its text: wide enough for bold digits
    // and their outline (the label is laid out only when drawn).
    engine::Rect CanvasBox() const;

protected:
    virtual void ReturnToPool() = 0;

private:
    int visibleLength = 0;  // characters of the text outside its tags
};

}  // namespace game
