/*
 * Draws texts through two caches: layouts, used by DrawText, and rendered pictures of runs, used
 * by every Draw. DrawText finds or builds a layout and passes it to Draw, which asks Picture for
 * each run and draws it once per pass. Both lookups build their key in the shared key_, so a key
 * is only good until the next lookup.
 */
#include "engine/text/TextRenderer.h"

#include <SDL_ttf.h>

#include <cstring>

namespace engine {
namespace {

// Copies the value's raw bytes, so each field has a fixed length and neighbours cannot run
// together. Meant for plain values without padding, whose stray bytes would make equal keys
// differ.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void AppendColor(std::string& key, Color c) {
    AppendBytes(key, c.r), AppendBytes(key, c.g), AppendBytes(key, c.b), AppendBytes(key, c.a);
}

Color withAlpha(Color colour, float alpha) { return colour.WithAlpha(colour.a * alpha); }

}  // namespace

TextRenderer::TextRenderer(Renderer& renderer, Font& font) : renderer_(renderer), font_(font), atlas_(renderer) {}

RunPicture TextRenderer::Picture(const TextRun& run, int outline) {
    key_.clear();
    // The colour is left out, since the tint supplies it at drawing. The text comes last because
    // it is the only part of varying length.
    AppendBytes(key_, run.size), AppendBytes(key_, run.fontStyle), AppendBytes(key_, outline);
    key_ += run.text;
    if (auto found = atlas_.Find(key_)) {
        ++stats_.textureHits;
        return *std::move(found);
    }
    ++stats_.textsRendered;
    SurfacePtr rendered;
    if (TTF_Font* face = font_.Face(run.size, run.fontStyle, outline)) {
        rendered.reset(TTF_RenderUTF8_Blended(face, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
    }
    return atlas_.Add(key_, std::move(rendered));
}

// The passes go from back to front: shadow, outline, then the text itself over both.
void TextRenderer::Draw(const TextLayout& layout, Vector2 origin, const TextEffects& effects) {
    const int outline = std::max(effects.outlineWidth, 0);
    auto pass = [&](int textureOutline, Vector2 offset, auto colourOf) {
        for (const TextRun& run : layout.runs) {
            const RunPicture picture = Picture(run, textureOutline);
            if (!picture.texture) continue;
            const SDL_Rect& s = picture.source;
            // An outlined picture is larger by the outline on every side, so it starts that much
            // further left and up; with an outline of 3, the letters still land where the plain
            // picture puts them.
            const Rect destination{origin.x + run.rect.x + offset.x - textureOutline,
                                   origin.y + run.rect.y + offset.y - textureOutline, float(s.w), float(s.h)};
            DrawOptions options;
            options.tint = colourOf(run);
            renderer_.Draw(*picture.texture, {float(s.x), float(s.y), float(s.w), float(s.h)}, destination, options);
        }
    };
    const float alpha = effects.tint.a;
    if (effects.shadowColor.a > 0) {
        // Drawn with the outline's width so that the shadow matches the outlined shape. Only the
        // tint's alpha counts: a shadow of 0.5 under a fade of 0.5 shows at 0.25.
        pass(outline, effects.shadowOffset, [&](const TextRun& run) { return withAlpha(effects.shadowColor, run.color.a * alpha); });
    }
    if (outline > 0) {
        pass(outline, {}, [&](const TextRun& run) { return withAlpha(effects.outlineColor, run.color.a * alpha); });
    }
    pass(0, {}, [&](const TextRun& run) { return run.color * effects.tint; });
}

void TextRenderer::DrawText(std::string_view text, const TextStyle& style, Rect box, const TextEffects& effects) {
    key_.clear();
    // Unlike in a picture's key, the colour counts here, because the runs of a layout carry it.
    // The box's position does not, as runs are relative to the box, so a moving text keeps its
    // layout.
    AppendBytes(key_, style.size), AppendColor(key_, style.color);
    AppendBytes(key_, char(style.bold)), AppendBytes(key_, char(style.italic));
    AppendBytes(key_, char(style.richText)), AppendBytes(key_, char(style.wrap));
    AppendBytes(key_, style.horizontal), AppendBytes(key_, style.vertical);
    AppendBytes(key_, style.lineSpacing), AppendBytes(key_, style.bestFitMinSize);
    AppendBytes(key_, box.width), AppendBytes(key_, box.height);
    key_ += text;
    const TextLayout* layout = layouts_.Find(key_);
    if (layout) {
        ++stats_.layoutHits;
    } else {
        ++stats_.layoutsBuilt;
        // Building measures text, which reuses nothing of the key, so keep it aside.
        const std::string key = key_;
        layout = &layouts_.Insert(key, TextLayout::Build(font_, text, style, {box.width, box.height}), 1);
    }
    Draw(*layout, {box.x, box.y}, effects);
}

TextRenderer::Statistics TextRenderer::Stats() const {
    Statistics stats = stats_;
    stats.textureEvictions = atlas_.Stats().runsForgotten;
    return stats;
}

// The counters keep running. A layout held by a widget stays usable; its runs are rendered again
// when next drawn.
void TextRenderer::ClearCaches() {
    atlas_.Clear();
    layouts_.Clear();
}

}  // namespace engine
