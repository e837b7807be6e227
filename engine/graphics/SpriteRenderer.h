#pragma once
// Draws a sprite at its object's world place: the sprite's world size times
// the transform's scale, turned by its rotation, tinted by `color`. Renderers
// are drawn back to front by sortingOrder (equal orders in creation order),
// under the interface.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
