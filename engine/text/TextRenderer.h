#pragma once
// Draws laid-out text through the renderer. Each run is rendered once, in
// white, into a texture that is tinted to its colour when drawn, so a text is
// never rendered again while it stays the same, whatever colour or fade it is
// shown in. Textures and layouts are kept in bounded caches.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/LruCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

// How a laid-out text is drawn.
struct TextEffects {
    Color tint = Color::White();  // multiplies every run's colour: fades
    int outlineWidth = 0;         // pixels; 0 draws none
    Color outlineColor = Color::Black();
    Color shadowColor = Color::Clear();  // alpha 0 draws none
    Vector2 shadowOffset{2, 2};
};

class TextRenderer {
public:
    // A counter that changes leaves a new texture behind at every change, so the bound is what
    // the cache holds in a long session (a window's textures live in the process's memory).
    // Pixels are counted as the window's renderer stores them (Texture::StoredPixels), a fifth
    // more than the texts' own. The fullest frames (a shop or the book open) draw 40-50 textures
    // of 140,000-210,000 such pixels, and the most one frame drew in a long autoplay was about
    // 300,000 of the texts' own: well inside the bound, so a frame never evicts its own texts.
    // What is evicted is mostly counters' old values; re-rendering a text costs about 20 us, and
    // half of the 4 MB bound before rendered a fifth more texts (about ten a second in autoplay).
    static constexpr size_t MAX_CACHED_TEXTURES = 1024;
    static constexpr size_t MAX_CACHED_PIXELS = 512 * 1024;  // 2 MB of 32-bit pixels
    static constexpr size_t MAX_CACHED_LAYOUTS = 1024;

    struct Statistics {
        size_t textsRendered = 0;  // run textures made
        size_t textureHits = 0;
        size_t layoutsBuilt = 0;   // by DrawText
        size_t layoutHits = 0;
        size_t textureEvictions = 0;
    };

    // Both must outlive this.
    TextRenderer(Renderer& renderer, Font& font);

    Font& GetFont() { return font_; }
    // A fresh layout, for a widget that keeps it until its text or box changes.
    TextLayout Layout(std::string_view text, const TextStyle& style, Vector2 box) {
        return TextLayout::Build(font_, text, style, box);
    }
    // The preferred size of a text, wrapped to maxWidth when above 0.
    Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0) {
        return Layout(text, style, {maxWidth, 0}).size;
    }

    // Draws a layout with its box's top-left corner at origin.
    void Draw(const TextLayout& layout, Vector2 origin, const TextEffects& effects = {});
    // Lays out (through the layout cache) and draws a text in a box.
    void DrawText(std::string_view text, const TextStyle& style, Rect box, const TextEffects& effects = {});

    Statistics Stats() const;
    size_t CachedTextures() const { return textures_.Size(); }
    size_t CachedPixels() const { return textures_.TotalCost(); }
    void ClearCaches();

private:
    // Null for a run that cannot be rendered (kept, so it is not retried).
    const std::shared_ptr<Texture>& RunTexture(const TextRun& run, int outline);

    Renderer& renderer_;
    Font& font_;
    LruCache<std::shared_ptr<Texture>> textures_{MAX_CACHED_TEXTURES, MAX_CACHED_PIXELS};
    LruCache<TextLayout> layouts_{MAX_CACHED_LAYOUTS, MAX_CACHED_LAYOUTS};
    std::string key_;  // reused, so lookups allocate nothing
    Statistics stats_;
};

}  // namespace engine
