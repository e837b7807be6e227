#pragma once
// Copies of code-drawn art with a colour multiplied into their pixels. A
// software renderer draws a tinted texture about three times slower than a
// plain one, and the interface tints most of its white shapes (buttons,
// boxes, bars), so drawing the copy in plain white is the fast way to show
// the same picture. Copies are made on first use and the least recently used
// are forgotten beyond MAX_COPIES.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"
#include "engine/text/LruCache.h"

namespace engine {

class Renderer;

class TintCache {
public:
    static constexpr size_t MAX_COPIES = 256;

    explicit TintCache(Renderer& renderer) : renderer_(renderer) {}

    // Art whose pixels are known, so it can be copied in colour.
    void Keep(const Texture& texture, PixelCanvas pixels);
    // Lets go of a texture's pixels and copies, before the texture goes.
    void Forget(const Texture& texture);
    // The art with the tint multiplied in; null for a white tint or a texture not kept.
    const Texture* Tinted(const Texture& texture, Color tint);
    size_t Copies() const { return copies_.Size(); }

private:
    Renderer& renderer_;
    std::unordered_map<const Texture*, PixelCanvas> sources_;
    LruCache<std::shared_ptr<Texture>> copies_{MAX_COPIES, MAX_COPIES};
    std::string key_;
};

}  // namespace engine
