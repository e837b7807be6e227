#pragma once
// Packs small code-drawn pictures into shared pages, so that a window's frame draws the art from a
// few textures: the window's rasteriser sets up its state anew (64 KB of heap a present) at every
// change of texture between draws. Each picture keeps a ring of copies of its edge texels, so it
// samples as a texture of its own would. Pictures are placed once and stay where they are: a page
// is made when none has room and goes when the last sprite of its pictures lets go; the space of
// a picture that went is not reused. Pictures that come and go together (the book's monsters)
// are given pages of their own by the caller's choice of group.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/ShelfPacker.h"

namespace engine {

class Renderer;

class ArtAtlas {
public:
    static constexpr int PAGE_WIDTH = 256;
    static constexpr int PAGE_HEIGHT = 256;
    static constexpr int RING = 1;
    // Larger pictures (a stage's backdrop, the new hero's portrait) keep textures of their own.
    static constexpr int LARGEST_SIDE = 128;

    // The renderer must outlive this.
    explicit ArtAtlas(Renderer& renderer) : renderer_(renderer) {}

    // Whether a picture of this size and opacity goes into a page: wholly opaque pictures keep
    // their own textures, which a window draws without blending.
    static bool Fits(const PixelCanvas& image);
    // The picture placed in a page of `group` and `filter`: a sprite of its texels, whose texture
    // keeps the page alive and counts the holders of this picture alone. None when the renderer
    // refuses the page.
    std::optional<Sprite> Place(const PixelCanvas& image, TextureFilter filter, int group);
    // Pages alive now, for tests and benches.
    size_t Pages() const;

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        ShelfPacker shelves{PAGE_WIDTH, PAGE_HEIGHT};
        TextureFilter filter;
        int group;
    };
    // What a picture's sprite holds: its page.
    struct Holder {
        std::shared_ptr<Page> page;
    };

    Renderer& renderer_;
    std::vector<std::weak_ptr<Page>> pages_;
};

}  // namespace engine
