#pragma once
// A font file read for FreeType through SDL by pread, through a block of 4 KB kept across seeks.
// FreeType loads a glyph by many small seeks and reads; through stdio each seek was a system call
// that emptied the buffer, and loading a size's glyphs again cost most of what opening a face does.
#include <string>

struct SDL_RWops;

namespace engine {

class FontFileReader {
public:
    // Null, with SDL's error set to the reason, when the file cannot be opened. Closed by SDL_RWclose.
    static SDL_RWops* Open(const std::string& path);
};

}  // namespace engine
