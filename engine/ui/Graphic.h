#pragma once
// The base of everything the interface draws: a colour (tint and alpha) and
// whether it catches the pointer. A graphic that catches the pointer blocks it
// from the elements and the world beneath, even without a handler of its own.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

}  // namespace engine
