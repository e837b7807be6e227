/*
 * Takes the first locale SDL reports and cuts it down to a bare language code, with an empty
 * string for whatever gives none.
 */
#include "engine/system/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

std::string SystemLanguage::Code() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return {};
    }
    std::string code = locales[0].language != nullptr ? CodeOf(locales[0].language) : std::string();
    // SDL hands over the list for the caller to free; code already holds its own copy of the
    // letters.
    SDL_free(locales);
    return code;
}

std::string SystemLanguage::CodeOf(std::string_view locale) {
    // Without a separator the whole text is taken: "ko_KR" stops at '_', "KO" runs to its end.
    const auto end = std::find_if(locale.begin(), locale.end(), [](char c) {
        return c == '_' || c == '-' || c == '.' || c == '@';
    });
    std::string code(locale.begin(), end);
    // Language codes are two or three letters; anything else ("C", "POSIX") names no language.
    const bool letters = std::all_of(code.begin(), code.end(),
                                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (!letters || code.size() < 2 || code.size() > 3) {
        return {};
    }
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return code;
}

}  // namespace engine
