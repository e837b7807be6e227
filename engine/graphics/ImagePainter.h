#pragma once
// Draws an interface Image in its place on the screen: a plain rectangle of
// its colour when it has no sprite, else the sprite whole (optionally keeping
// its aspect), nine-sliced, or filled to its fillAmount horizontally,
// vertically or radially (a clockwise or anticlockwise sweep from the top).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;
class TintCache;
struct UiTransform;

class ImagePainter {
public:
    // `white` is a one-texel white texture: plain rectangles that are turned
    // or swept are drawn with it.
    // Tinted art is drawn from the tint cache's coloured copies.
    ImagePainter(Renderer& renderer, const Texture& white, TintCache& tints)
        : renderer_(renderer), white_(white), tints_(tints) {}

    void Draw(const Image& image, Rect layout, const UiTransform& toScreen, Color colour);

private:
    void DrawRadial(const Image& image, Rect screen, Color colour);
    void DrawFilledStraight(const Image& image, Rect screen, Color colour);
    // Draws a region of a texture in a colour, through a coloured copy where there is one.
    void DrawTinted(const Texture& texture, Rect source, Rect destination, Color colour);

    Renderer& renderer_;
    const Texture& white_;
    TintCache& tints_;
    std::vector<Vertex> vertices_;  // reused from draw to draw
};

}  // namespace engine
