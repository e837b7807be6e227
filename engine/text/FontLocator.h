#pragma once
// Finds an installed font that can show Korean, through fontconfig at run time
// (so no font path is written into the game). Fontconfig always answers with
// some font, so every candidate is checked to really hold Hangul.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FontFile {
    std::string path;
    int faceIndex = 0;  // the face within a collection (.ttc)
    bool operator==(const FontFile&) const = default;
};

class FontLocator {
public:
    // 용: a syllable every Hangul font has, and the first one the game shows.
    static constexpr char32_t HANGUL_PROBE = U'\uC6A9';
    // The Debian package that provides the fonts the game prefers.
    static constexpr const char* FONT_PACKAGE = "fonts-nanum";

    // The preferred Hangul font, a bold face when asked; none (and an error
    // naming the package to install, logged once) when no font has Hangul.
    static std::optional<FontFile> FindHangulFont(bool bold = false);
    // The match of the first fontconfig pattern ("NanumGothic:bold",
    // ":lang=ko") that really holds the character.
    static std::optional<FontFile> FindCovering(const std::vector<std::string>& patterns, char32_t character);
};

}  // namespace engine
