/*
 * Keeps a small cache of SDL_ttf faces, keyed by size, style and outline, which the measuring
 * methods share with drawing code. Each lookup stamps its entry from the counter uses_, and Face
 * uses the stamps to choose what to give up when the cache is full. Any lookup can therefore
 * resize or close a face handed out before.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/FontFileReader.h"

namespace engine {
namespace {

constexpr int MIN_SIZE = 1;
constexpr int MAX_SIZE = 400;

}  // namespace

Font::Font(FontFile regular, std::optional<FontFile> bold) : regular_(std::move(regular)), bold_(std::move(bold)) {}

std::unique_ptr<Font> Font::Open(const FontFile& regular, std::optional<FontFile> bold) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text drawing could not start: ") + TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(regular, std::move(bold)));
    // Try it once now, so a bad file is reported here and not at every draw.
    if (!font->Face(16)) {
        Log::Error("Font " + regular.path + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    return font;
}

std::unique_ptr<Font> Font::OpenHangul() {
    auto regular = FontLocator::FindTextFont(false);
    if (!regular) return nullptr;
    auto bold = FontLocator::FindTextFont(true);
    // A "bold" match that is the regular file would only look regular.
    if (bold && *bold == *regular) bold.reset();
    return Open(*regular, bold);
}

Font::~Font() {
    // Faces must be closed before TTF_Quit, which may shut down the library they belong to.
    for (auto& [key, open] : faces_) {
        if (open.face) TTF_CloseFont(open.face);
    }
    TTF_Quit();
}

TTF_Font* Font::Face(int size, int style, int outline) {
    // Clamped before the key is made, so sizes 400 and 500 share one entry.
    size = std::clamp(size, MIN_SIZE, MAX_SIZE);
    const auto key = std::make_tuple(size, style, outline);
    if (auto it = faces_.find(key); it != faces_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.face;
    }
    if (faces_.size() >= MAX_OPEN_FACES) {
        // The face of this style and outline used longest ago, else the face used longest ago.
        auto oldest = faces_.end(), oldestAlike = faces_.end();
        for (auto it = faces_.begin(); it != faces_.end(); ++it) {
            if (oldest == faces_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
            const bool alike = it->second.face && std::get<1>(it->first) == style && std::get<2>(it->first) == outline;
            if (alike && (oldestAlike == faces_.end() || it->second.lastUse < oldestAlike->second.lastUse)) oldestAlike = it;
        }
        if (oldestAlike != faces_.end()) {
            // Style and outline already match, so only the size has to change. With regular faces
            // 16, 20, 24 and 28 last used in that order, asking for 32 turns the 16 face into it.
            TTF_Font* reused = oldestAlike->second.face;
            faces_.erase(oldestAlike);
            if (TTF_SetFontSize(reused, size) == 0) {
                ++stats_.facesResized;
                faces_[key] = {reused, ++uses_};
                return reused;
            }
            TTF_CloseFont(reused);
        } else {
            // Entries of failed faces count towards the limit too, and have nothing to close.
            if (oldest->second.face) TTF_CloseFont(oldest->second.face);
            faces_.erase(oldest);
        }
    }
    const bool boldFile = (style & BOLD) && bold_;
    const FontFile& file = boldFile ? *bold_ : regular_;
    SDL_RWops* reader = FontFileReader::Open(file.path);
    // The 1 gives the reader to SDL_ttf, which closes it with the face, or at once when opening
    // fails.
    TTF_Font* face = reader ? TTF_OpenFontIndexRW(reader, 1, size, file.faceIndex) : nullptr;
    if (face) {
        ++stats_.facesOpened;
        int ttfStyle = (style & ITALIC) ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
        // A bold file is bold already; thickening it as well would make it bold twice.
        if ((style & BOLD) && !boldFile) ttfStyle |= TTF_STYLE_BOLD;
        TTF_SetFontStyle(face, ttfStyle);
        TTF_SetFontOutline(face, std::max(outline, 0));
    }
    // A face that failed stays null, so it is not retried (and logged) at every draw.
    faces_[key] = {face, ++uses_};
    return face;
}

int Font::MeasureWidth(std::string_view text, int size, int style) {
    TTF_Font* face = Face(size, style);
    if (!face || text.empty()) return 0;
    int width = 0, height = 0;
    TTF_SizeUTF8(face, std::string(text).c_str(), &width, &height);
    return width;
}

int Font::Ascent(int size) {
    TTF_Font* face = Face(size);
    // Without a face the size itself stands in for the metric, so a layout still gets a usable
    // height.
    return face ? TTF_FontAscent(face) : size;
}

int Font::Height(int size) {
    TTF_Font* face = Face(size);
    return face ? TTF_FontHeight(face) : size;
}

int Font::LineSkip(int size) {
    TTF_Font* face = Face(size);
    return face ? TTF_FontLineSkip(face) : size;
}

}  // namespace engine
