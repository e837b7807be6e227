#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::Write(const PixelCanvas& image, const std::string& path) {
    // Color32 is laid out r, g, b, a in memory: SDL's byte-order RGBA32.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(image.Pixels().data()), image.Width(), image.Height(), 32,
        image.Width() * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Image " + path + " could not be written: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
