#pragma once
// Writes a code-drawn image as a PNG file (charts, reports): no window or
// renderer needed.
#include <string>

#include "engine/render/PixelCanvas.h"

namespace engine {

class PngFile {
public:
    // False (logged) when the file cannot be written.
    static bool Write(const PixelCanvas& image, const std::string& path);
};

}  // namespace engine
