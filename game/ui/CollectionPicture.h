#pragma once
// Puts a hero's or monster's sprite into a picture of the collection book,
// scaled (keeping its shape) to fill the frame the picture sits in: the art is
// drawn small and shown large, so its own pixel size would leave it tiny on a
// card, and larger art must never spill over one.
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class CollectionPicture {
public:
    // A sprite's size in pixels of the 720×1280 interface: its size on the field (100 pixels to a
    // world unit), so pixel art drawn small and shown large keeps the size the player knows.
    static engine::Vector2 PixelSize(const engine::Sprite& sprite) {
        const engine::Vector2 world = sprite.WorldSize();
        return {world.x * engine::Sprite::DEFAULT_PIXELS_PER_UNIT, world.y * engine::Sprite::DEFAULT_PIXELS_PER_UNIT};
    }
    // Sets the sprite and sizes the picture to the largest size of `size`'s shape that fits its parent
    // (to `size` itself when it has none).
    static void Show(engine::Image& picture, const engine::Sprite& sprite, engine::Vector2 size);
};

}  // namespace game
