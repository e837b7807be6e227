/*
 * Finds the entry of a key, then the text of the current locale within it, and answers a bracketed
 * marker when either step fails.
 */
#include "game/locale/LocaleTexts.h"

namespace game {

LocaleTexts::LocaleTexts(std::string locale, LangTable table)
    : locale_(std::move(locale)), table_(std::move(table)) {}

std::string LocaleTexts::Get(std::string_view key) const {
    const LangEntry* entry = table_.Find(key);
    if (!entry) return "(" + std::string(key) + ")";
    const std::string* text = entry->Text(locale_);
    if (!text) return "(" + locale_ + "))";
    return *text;
}

std::string LocaleTexts::ChoiceKoEn(std::string_view ko, std::string_view en) const {
    return std::string(locale_ == ENGLISH ? en : ko);
}

std::string LocaleTexts::StartLocale(const std::optional<std::string>& storedLocale, bool systemIsKorean) {
    // The stored code is taken as it is: with "fr", ChoiceKoEn gives the Korean text.
    if (storedLocale) return *storedLocale;
    return systemIsKorean ? KOREAN : ENGLISH;
}

}  // namespace game
