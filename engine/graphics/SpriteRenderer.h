#pragma once
// Draws a sprite at its object's world place: the sprite's world size times
// the transform's scale, turned by its rotation, tinted by `color`. Renderers
// are drawn back to front by sortingOrder (equal orders in creation order),
// under the interface.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/graphics/DrawOrder.h"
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

    uint64_t creationIndex() const { return creationIndex_; }

private:
    uint64_t creationIndex_ = DrawOrder::Next();
};

}  // namespace engine
