/*
 * Turns a list of fontconfig patterns into a font file and face index, taking the patterns in
 * order of preference. FindTextFont asks for a Hangul font first and falls back to a Latin one,
 * and both searches run through FindCovering, which hands each name to MatchCovering. The one
 * state kept between calls is a flag that limits the error about missing fonts to a single report.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<FontFile> MatchCovering(const std::string& name, char32_t character) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The match is a pattern of its own, so the query can go before the match is looked at.
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    FcCharSet* characters = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
        FcCharSetHasChar(characters, character)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path is copied into a string here because file points into the match, which is
        // destroyed just below.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

std::optional<FontFile> FontLocator::FindCovering(const std::vector<std::string>& patterns, char32_t character) {
    if (!FcInit()) {
        Log::Error("Fontconfig could not start");
        return std::nullopt;
    }
    // The first pattern that covers the character wins, so the order of the lists is the order of
    // preference.
    for (const std::string& name : patterns) {
        if (auto found = MatchCovering(name, character)) return found;
    }
    return std::nullopt;
}

namespace {

const std::vector<std::string> HANGUL_REGULAR = {"NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR", ":lang=ko"};
const std::vector<std::string> HANGUL_BOLD = {"NanumGothic:bold", "NanumBarunGothic:bold", "Noto Sans CJK KR:bold",
                                              ":lang=ko:bold"};
const std::vector<std::string> LATIN_REGULAR = {"DejaVu Sans", "Noto Sans", "sans-serif"};
const std::vector<std::string> LATIN_BOLD = {"DejaVu Sans:bold", "Noto Sans:bold", "sans-serif:bold"};

}  // namespace

std::optional<FontFile> FontLocator::FindHangulFont(bool bold) {
    return FindCovering(bold ? HANGUL_BOLD : HANGUL_REGULAR, HANGUL_PROBE);
}

std::optional<FontFile> FontLocator::FindTextFont(bool bold) {
    if (auto hangul = FindHangulFont(bold)) return hangul;
    auto latin = FindCovering(bold ? LATIN_BOLD : LATIN_REGULAR, LATIN_PROBE);
    // Shared by regular and bold requests; exchange lets one caller log even when several threads
    // arrive together.
    static std::atomic<bool> reported = false;
    if (!reported.exchange(true)) Log::Error(MissingFontsMessage(latin.has_value()));
    return latin;
}

std::string FontLocator::MissingFontsMessage(bool latinFound) {
    std::string message = latinFound ? "No installed font can show Korean text (looked for "
                                     : "No installed font can show any text (looked for ";
    for (const std::string& name : HANGUL_REGULAR) {
        // The pattern ":lang=ko" names no family, so it is left out here and the words "a font
        // with Hangul" stand for it.
        if (!name.starts_with(":")) message += name + ", ";
    }
    message += latinFound ? "a font with Hangul): Korean text is not drawn"
                          : "a font with Hangul, and DejaVu Sans, Noto Sans or any sans-serif): no text is drawn";
    return message + "; install the Debian package " + FONT_PACKAGE + " (sudo apt-get install " + FONT_PACKAGE + ")";
}

}  // namespace engine
