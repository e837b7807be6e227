/*
 * Renders a line of text through SDL_ttf and blends it into the canvas pixel by pixel, using only
 * the alpha of the rendered glyphs as coverage.
 */
#include "engine/text/CanvasText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/text/Font.h"

namespace engine {

int CanvasText::Width(const std::string& text, int size) const { return font_ ? font_->MeasureWidth(text, size) : 0; }

void CanvasText::Draw(PixelCanvas& canvas, const std::string& text, Vector2 at, int size, Color32 colour,
                      Align align) const {
    if (!font_ || text.empty()) return;
    TTF_Font* face = font_->Face(size);
    if (!face) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // In this format alpha is the fourth byte of a pixel on every platform, which the loop below
    // depends on.
    SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!glyphs) return;
    int left = static_cast<int>(at.x);
    // A 41-pixel line centred at x = 100 starts at 100 - 20 = 80.
    if (align == Align::Centre) left -= glyphs->w / 2;
    if (align == Align::Right) left -= glyphs->w;
    const int top = static_cast<int>(at.y);
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond 4 bytes a pixel.
        const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + static_cast<size_t>(y) * glyphs->pitch;
        for (int x = 0; x < glyphs->w; ++x) {
            const uint8_t coverage = row[x * 4 + 3];
            if (coverage) canvas.BlendPixel(left + x, top + y, colour, coverage / 255.0f);
        }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
}

}  // namespace engine
