#pragma once
// The texts of the current locale: keyed texts of the language file and two-language messages written
// in the code. LanguageManager wraps one of these; SetLocale here only stores the code (storing it and
// reloading the title scene belong to the manager).
#include <optional>
#include <string>
#include <string_view>

#include "game/locale/LangTable.h"

namespace game {

class LocaleTexts {
public:
    static constexpr const char* KOREAN = "ko";
    static constexpr const char* ENGLISH = "en";

    LocaleTexts(std::string locale, LangTable table);

    // The key's text in the current locale; "(key)" for a key not in the table and "(locale))" for a
    // locale code that has no text, so that a missing text shows on screen.
    std::string Get(std::string_view key) const;
    // en when the locale is exactly "en", otherwise ko.
    std::string ChoiceKoEn(std::string_view ko, std::string_view en) const;

    const std::string& GetLocale() const { return locale_; }
    void SetLocale(std::string locale) { locale_ = std::move(locale); }
    const LangTable& Table() const { return table_; }

    // The locale at start-up: the stored choice when there is one, else Korean on a Korean device and
    // English everywhere else.
    static std::string StartLocale(const std::optional<std::string>& storedLocale, bool systemIsKorean);

private:
    std::string locale_;
    LangTable table_;
};

}  // namespace game
