#pragma once
// Draws laid-out text through the renderer. Each run is rendered once, in
// white, into a shared atlas page (TextAtlas) and tinted to its colour when
// drawn, so a text is not rendered again while it stays the same and its page
// is kept, whatever colour or fade it is shown in; the texts of a frame come
// from one or two textures. Runs and layouts are kept within bounds.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/LruCache.h"
#include "engine/text/TextAtlas.h"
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
    // A counter that changes leaves a new run behind at every change, so the atlas's bound
    // (TextAtlas::MAX_PIXELS, 2 MB) is what a long session holds of text. The fullest frames (a
    // shop or the book open) draw 40-50 runs, about a third of it, so a frame keeps its own texts.
    // What is forgotten is mostly counters' old values; rendering a text again costs about 20 us.
    static constexpr size_t MAX_CACHED_LAYOUTS = 1024;

    struct Statistics {
        size_t textsRendered = 0;  // runs rendered
        size_t textureHits = 0;    // runs found rendered
        size_t layoutsBuilt = 0;   // by DrawText
        size_t layoutHits = 0;
        size_t textureEvictions = 0;  // runs forgotten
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
    const TextAtlas& Atlas() const { return atlas_; }
    void ClearCaches();

private:
    // A null texture for a run that cannot be rendered (kept, so it is not retried).
    RunPicture Picture(const TextRun& run, int outline);

    Renderer& renderer_;
    Font& font_;
    TextAtlas atlas_;
    LruCache<TextLayout> layouts_{MAX_CACHED_LAYOUTS, MAX_CACHED_LAYOUTS};
    std::string key_;  // reused, so lookups allocate nothing
    Statistics stats_;
};

}  // namespace engine
