#pragma once
// Finds an installed font that can show Korean (or at least English), through
// fontconfig at run time (so no font path is written into the game). Fontconfig
// always answers with some font, so every candidate is checked to really hold
// the characters.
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

    // A: the probe of a font that can at least show the English texts.
    static constexpr char32_t LATIN_PROBE = U'A';

    // The preferred Hangul font, a bold face when asked; none when no font has Hangul.
    static std::optional<FontFile> FindHangulFont(bool bold = false);
    // The font the game draws with: a Hangul one, else one that shows Latin text, so the English
    // texts still read; the first time one is missing, an error names the fonts and the package.
    static std::optional<FontFile> FindTextFont(bool bold = false);
    // The error for a machine without a Hangul font (latinFound) or without any usable font.
    static std::string MissingFontsMessage(bool latinFound);
    // The match of the first fontconfig pattern ("NanumGothic:bold",
    // ":lang=ko") that really holds the character.
    static std::optional<FontFile> FindCovering(const std::vector<std::string>& patterns, char32_t character);
};

}  // namespace engine
