/*
 * Makes tinted copies of textures whose pixels were handed to Keep, and finds them again by
 * texture address and tint bytes. Because the address is the identity, Forget has to run before a
 * kept texture is freed.
 */
#include "engine/graphics/TintCache.h"

#include <cstring>

#include "engine/render/Color32.h"
#include "engine/render/Renderer.h"

namespace engine {

void TintCache::Keep(const Texture& texture, PixelCanvas pixels) { sources_.insert_or_assign(&texture, std::move(pixels)); }

void TintCache::Forget(const Texture& texture) {
    sources_.erase(&texture);
    const Texture* address = &texture;
    // Every copy's key begins with these address bytes, so one prefix catches all tints of the
    // texture.
    const std::string_view prefix(reinterpret_cast<const char*>(&address), sizeof address);
    copies_.EraseIf([prefix](std::string_view key) { return key.substr(0, prefix.size()) == prefix; });
}

const Texture* TintCache::Tinted(const Texture& texture, Color tint) {
    const Color32 bytes = Color32::From(tint);
    // Compared after rounding to bytes, so a tint that is almost white also needs no copy.
    if (bytes == Color32(255, 255, 255, 255)) return nullptr;
    const auto source = sources_.find(&texture);
    if (source == sources_.end()) return nullptr;

    const Texture* address = &texture;
    key_.assign(reinterpret_cast<const char*>(&address), sizeof address);
    key_.append(reinterpret_cast<const char*>(&bytes), sizeof bytes);
    if (auto* found = copies_.Find(key_)) return found->get();

    PixelCanvas tinted = source->second;
    for (int y = 0; y < tinted.Height(); ++y) {
        for (int x = 0; x < tinted.Width(); ++x) {
            const Color32 p = tinted.GetPixel(x, y);
            // 255 leaves a channel as it was, and 200 under a tint of 128 becomes 100, rounded
            // down.
            tinted.SetPixel(x, y, {uint8_t(p.r * bytes.r / 255), uint8_t(p.g * bytes.g / 255),
                                   uint8_t(p.b * bytes.b / 255), uint8_t(p.a * bytes.a / 255)});
        }
    }
    auto copy = renderer_.CreateTexture(tinted, texture.Filter());
    // A failure is not stored, so the next call tries again.
    if (!copy) return nullptr;
    return copies_.Insert(key_, std::move(copy), 1).get();
}

}  // namespace engine
