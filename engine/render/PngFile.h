#pragma once
// Writes an image as a PNG file: a code-drawn one (charts, reports) or a surface read back from
// the renderer (screenshots). No window or renderer needed.
#include <string>

#include "engine/render/PixelCanvas.h"

struct SDL_Surface;

namespace engine {

class PngFile {
public:
    // False (logged) when the file cannot be written.
    static bool Write(const PixelCanvas& image, const std::string& path);
    static bool Write(SDL_Surface* image, const std::string& path);
};

}  // namespace engine
