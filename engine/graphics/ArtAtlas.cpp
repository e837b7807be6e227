/*
 * Finds room for a picture on a live page of the same filter and group, or makes a page, and
 * writes the picture there with its ring. The atlas holds pages weakly; the returned sprites own
 * them. Callers ask Fits first, as Place does not check it.
 */
#include "engine/graphics/ArtAtlas.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

bool ArtAtlas::Fits(const PixelCanvas& image) {
    if (image.Width() <= 0 || image.Height() <= 0) return false;
    if (image.Width() > LARGEST_SIDE || image.Height() > LARGEST_SIDE) return false;
    return std::any_of(image.Pixels().begin(), image.Pixels().end(), [](Color32 p) { return p.a != 255; });
}

std::optional<Sprite> ArtAtlas::Place(const PixelCanvas& image, TextureFilter filter, int group) {
    // Must run before the loop below, which uses the locked pages without a null test.
    std::erase_if(pages_, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    // A 30 by 20 picture takes 32 by 22 texels.
    const int w = image.Width() + 2 * RING, h = image.Height() + 2 * RING;
    std::shared_ptr<Page> page;
    std::optional<SDL_Point> corner;
    for (const auto& weak : pages_) {
        auto candidate = weak.lock();
        if (candidate->filter != filter || candidate->group != group) continue;
        if ((corner = candidate->shelves.Place(w, h))) {
            page = std::move(candidate);
            break;
        }
    }
    if (!page) {
        auto texture = renderer_.CreateTexture(PAGE_WIDTH, PAGE_HEIGHT, filter);
        if (!texture) return std::nullopt;
        page = std::make_shared<Page>(Page{std::move(texture), {PAGE_WIDTH, PAGE_HEIGHT}, filter, group});
        corner = page->shelves.Place(w, h);
        if (!corner) return std::nullopt;
        pages_.push_back(page);
    }
    const SDL_Point at{corner->x + RING, corner->y + RING};
    // On failure a page made just now dies with the local pointer, and its expired entry goes at
    // the next call.
    if (!renderer_.WritePicture(*page->texture, at, image, RING)) return std::nullopt;
    const Texture* texels = page->texture.get();
    auto holder = std::make_shared<Holder>(Holder{std::move(page)});
    Sprite sprite;
    // Points at the texture but shares ownership of the holder, so the use count is this picture's
    // own.
    sprite.texture = std::shared_ptr<const Texture>(std::move(holder), texels);
    sprite.source = {float(at.x), float(at.y), float(image.Width()), float(image.Height())};
    return sprite;
}

size_t ArtAtlas::Pages() const {
    return size_t(std::count_if(pages_.begin(), pages_.end(), [](const auto& page) { return !page.expired(); }));
}

}  // namespace engine
