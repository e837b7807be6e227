#pragma once
// Puts a hero's or monster's sprite into a picture of the collection book at
// a given size, shrunk (keeping its shape) when that would overflow the frame
// the picture sits in, so larger art never spills over a card.
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class CollectionPicture {
public:
    static engine::Vector2 PixelSize(const engine::Sprite& sprite) { return {sprite.source.width, sprite.source.height}; }
    // Sets the sprite and sizes the picture to `size`, or to the largest size of that shape that fits its parent.
    static void Show(engine::Image& picture, const engine::Sprite& sprite, engine::Vector2 size);
};

}  // namespace game
