#pragma once
// One draw of a window's frame, in window pixels, kept until the next frame so the two can be
// compared: a frame that draws what the last one drew, in the same order, shows the same pixels.
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/render/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawCommand {
    enum class Kind : uint8_t { Fill, Copy, Triangles };

    Kind kind = Kind::Fill;
    bool blend = true;
    uint8_t flip = SDL_FLIP_NONE;
    TextureFilter filter = TextureFilter::Nearest;
    Color32 colour;  // a fill's colour; a copy's tint
    // Held, so that a texture dropped later in the frame (an evicted text, say) lives until it is drawn.
    std::shared_ptr<const Texture> texture;
    SDL_Rect source{};
    SDL_FRect destination{};
    float rotation = 0;  // degrees, clockwise, about `centre` (relative to the destination)
    SDL_FPoint centre{};
    uint32_t firstVertex = 0, vertexCount = 0;  // Triangles: in the list's vertices
    SDL_Rect clip{};    // what it may touch at most
    // Where an upright copy's seen texels can land (DrawList::TrimToSeen); empty: anywhere it reaches.
    SDL_Rect seen{};
    SDL_Rect filled{};  // every pixel a rasteriser fills for it: inside the clip, a pixel of margin around its shape
    SDL_Rect bounds{};  // every pixel it can change: what it fills where its texels can show
    SDL_Rect cover{};   // pixels it surely paints opaquely, hiding what was drawn there before (often none)
    SDL_Rect visible{};  // around what later commands of its list leave of its bounds (DrawList::DropHidden)
    uint64_t hash = 0;  // of everything above but what follows from it: the seen part, bounds, cover and visible part
};

}  // namespace engine
