// The web build has no fontconfig: the page carries the two faces the desktop game prefers, in
// the virtual file system's /fonts, with their licence beside them. The same files as on the
// desktop, so text looks the same.
#include "engine/text/FontLocator.h"

#include <atomic>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::map<std::string, std::string>& BundledFaces() {
    static const std::map<std::string, std::string> faces = {{"NanumGothic", "/fonts/NanumGothic.ttf"},
                                                             {"NanumGothic:bold", "/fonts/NanumGothicBold.ttf"}};
    return faces;
}

}  // namespace

std::optional<FontFile> FontLocator::FindCovering(const std::vector<std::string>& patterns, char32_t /*character*/) {
    for (const std::string& name : patterns) {
        const auto face = BundledFaces().find(name);
        std::error_code error;
        if (face != BundledFaces().end() && std::filesystem::exists(face->second, error)) return FontFile{face->second, 0};
    }
    return std::nullopt;
}

std::optional<FontFile> FontLocator::FindHangulFont(bool bold) {
    return FindCovering({bold ? "NanumGothic:bold" : "NanumGothic"}, HANGUL_PROBE);
}

// The page's faces show both languages, so there is no Latin-only fallback to look for.
std::optional<FontFile> FontLocator::FindTextFont(bool bold) {
    auto found = FindHangulFont(bold);
    static std::atomic<bool> reported = false;
    if (!found && !reported.exchange(true)) Log::Error(MissingFontsMessage(false));
    return found;
}

std::string FontLocator::MissingFontsMessage(bool /*latinFound*/) {
    return "The page's fonts are missing from /fonts (NanumGothic.ttf, NanumGothicBold.ttf): no text is drawn";
}

}  // namespace engine
