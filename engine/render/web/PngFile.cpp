#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

// The page has no zlib of its own; the image library is linked in whole there anyway.
namespace engine {

bool PngFile::Write(const PixelCanvas& image, const std::string& path) {
    // Color32 is laid out r, g, b, a in memory: SDL's byte-order RGBA32.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(image.Pixels().data()), image.Width(), image.Height(), 32,
        image.Width() * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && Write(surface, path);
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

bool PngFile::Write(SDL_Surface* image, const std::string& path) {
    const bool saved = image && IMG_SavePNG(image, path.c_str()) == 0;
    if (!saved) Log::Error("Image " + path + " could not be written: " + SDL_GetError());
    return saved;
}

}  // namespace engine
