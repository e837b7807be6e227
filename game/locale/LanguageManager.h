#pragma once
// The current locale ("ko" or "en") and the keyed texts of the language file,
// for every scene through LanguageManager::Instance. The locale is the stored
// "LOCALE" when there is one, else Korean on a Korean device and English on
// any other. Changing it stores it and reloads the title scene, so every
// screen is built again in the new language.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/content/ContentLoader.h"
#include "game/locale/LocaleTexts.h"

namespace game {

class LanguageManager : public engine::Component {
public:
    static constexpr const char* LOCALE_KEY = "LOCALE";
    static constexpr const char* TITLE_SCENE = "TitleScene";

    static inline LanguageManager* Instance = nullptr;

    // contentFolder holds the language file.
    explicit LanguageManager(std::filesystem::path contentFolder = ContentLoader::DefaultFolder());

    // The key's text in the current locale, or "(key)" / "(locale))" when missing.
    std::string Get(std::string_view key) const { return texts_.Get(key); }
    // en when the locale is exactly "en", otherwise ko.
    std::string ChoiceKoEn(std::string_view ko, std::string_view en) const { return texts_.ChoiceKoEn(ko, en); }
    // ChoiceKoEn of the scene's manager; English while there is none (a sheet drawn between scenes).
    static std::string Pick(std::string_view ko, std::string_view en) {
        return Instance ? Instance->ChoiceKoEn(ko, en) : std::string(en);
    }
    const std::string& GetLocale() const { return texts_.GetLocale(); }
    // Stores the locale (any code given) and reloads the title scene.
    void SetLocale(const std::string& locale);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::filesystem::path contentFolder_;
    LocaleTexts texts_;
};

}  // namespace game
