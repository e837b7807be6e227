#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<FontFile> matchCovering(const std::string& name, char32_t character) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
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
    for (const std::string& name : patterns) {
        if (auto found = matchCovering(name, character)) return found;
    }
    return std::nullopt;
}

std::optional<FontFile> FontLocator::FindHangulFont(bool bold) {
    static const std::vector<std::string> regular = {"NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR",
                                                     ":lang=ko"};
    static const std::vector<std::string> boldFaces = {"NanumGothic:bold", "NanumBarunGothic:bold",
                                                       "Noto Sans CJK KR:bold", ":lang=ko:bold"};
    auto found = FindCovering(bold ? boldFaces : regular, HANGUL_PROBE);
    static std::atomic<bool> reported = false;
    if (!found && !reported.exchange(true)) {
        Log::Error(std::string("No installed font can show Korean text; install the Debian package ") + FONT_PACKAGE +
                   " (sudo apt-get install " + FONT_PACKAGE + ")");
    }
    return found;
}

}  // namespace engine
