#pragma once
// A typeface opened at the pixel sizes and styles the game asks for, with a
// bold file when one is installed (otherwise bold is drawn thicker by SDL_ttf).
// Measures text and hands out SDL_ttf faces for drawing.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/text/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    // Style flags, combined with |.
    static constexpr int BOLD = 1;
    static constexpr int ITALIC = 2;
    // Each open face holds its own copy of the font's tables and glyph caches (80-240 KB), and
    // fitting a text to its box tries sizes never drawn. Beyond this many faces the one used
    // longest ago serves the new size: set to it when it has the same style and outline (about
    // 200 us with its glyphs loaded again), else closed for a new face (about 340 us). The game
    // draws in seven looks, but nearly all its texts in four (regular, bold, and bold with two
    // outlines); more faces would spare only a share of the size changes that fitting makes anyway.
    static constexpr size_t MAX_OPEN_FACES = 4;

    struct Statistics {
        size_t facesOpened = 0;
        size_t facesResized = 0;  // a face set to another size
    };

    // Null (logged) when the file cannot be read as a font.
    static std::unique_ptr<Font> Open(const FontFile& regular, std::optional<FontFile> bold = std::nullopt);
    // The installed Hangul font, else a Latin one (FontLocator); null (logged) when there is neither.
    static std::unique_ptr<Font> OpenHangul();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The face for a size (pixels), style and outline width (pixels; the
    // outline's own glyphs); null when it cannot be opened. Valid until the
    // next call, which may close a face or set it to another size.
    TTF_Font* Face(int size, int style = 0, int outline = 0);
    size_t OpenFaces() const { return faces_.size(); }
    Statistics Stats() const { return stats_; }
    // Width in pixels of one line of text.
    int MeasureWidth(std::string_view text, int size, int style = 0);
    int Ascent(int size);
    // Height of a rendered line and the distance from one baseline to the next.
    int Height(int size);
    int LineSkip(int size);

private:
    Font(FontFile regular, std::optional<FontFile> bold);

    struct OpenFace {
        TTF_Font* face;  // null: could not be opened
        uint64_t lastUse;
    };

    FontFile regular_;
    std::optional<FontFile> bold_;
    std::map<std::tuple<int, int, int>, OpenFace> faces_;
    uint64_t uses_ = 0;
    Statistics stats_;
};

}  // namespace engine
