#pragma once
// A sprite: a region of a texture with a pivot and a world size. The game
// sizes sprites at about 100 texture pixels per world unit.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    std::shared_ptr<const Texture> texture;
    Rect source;  // texels, y down
    // The point the sprite is placed and turned by, normalised in the sprite
    // with (0, 0) at its bottom-left, as in the world (y up): (0.5, 0) is the feet.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    // The whole texture as one sprite.
    static Sprite Whole(std::shared_ptr<const Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT) {
        const Rect source{0, 0, float(texture->Width()), float(texture->Height())};
        return {std::move(texture), source, pivot, pixelsPerUnit};
    }
    // Size in world units.
    Vector2 WorldSize() const { return {source.width / pixelsPerUnit, source.height / pixelsPerUnit}; }
};

}  // namespace engine
