/*
 * Picks the locale at start, loads the language file and holds the resulting texts. Awake combines
 * the stored choice with the system language; SetLocale switches the texts, stores the choice and
 * reloads the title scene if there is one.
 */
#include "game/locale/LanguageManager.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/StoreSystem.h"
#include "engine/system/SystemLanguage.h"
#include "game/content/ContentFile.h"
#include "game/locale/LangFile.h"

namespace game {

// Korean with an empty table serves until Awake has read the file.
LanguageManager::LanguageManager(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder)), texts_(LocaleTexts::KOREAN, {}) {}

void LanguageManager::Awake() {
    Instance = this;

    const engine::KeyValueStore& store = engine::StoreSystem::Store();
    std::optional<std::string> stored;
    // Left empty when no choice was stored, so StartLocale can tell that from a stored Korean.
    if (store.HasKey(LOCALE_KEY)) stored = store.GetString(LOCALE_KEY, LocaleTexts::KOREAN);
    const bool systemIsKorean = engine::SystemLanguage::Code() == LocaleTexts::KOREAN;
    const std::string locale = LocaleTexts::StartLocale(stored, systemIsKorean);

    LangFileResult file = LangFile::Read(contentFolder_ / LangFile::FILE_NAME,
                                         ContentFile::DisplayName(contentFolder_, LangFile::FILE_NAME));
    // An error is logged but not fatal: the entries read before it are still used.
    if (!file.Ok()) engine::Log::Error(file.error);
    texts_ = LocaleTexts(locale, std::move(file.table));
}

void LanguageManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LanguageManager::SetLocale(const std::string& locale) {
    texts_.SetLocale(locale);
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    // Stored before the scene loads, so code reading the key during that load finds the new
    // locale.
    store.SetString(LOCALE_KEY, locale);
    store.Save();
    engine::Engine& engine = engine::Engine::Instance();
    if (engine.HasScene(TITLE_SCENE)) {
        engine.LoadScene(TITLE_SCENE);
    } else {
        engine::Log::Info(std::string("locale set to \"") + locale + "\"; it shows once the title scene is rebuilt");
    }
}

}  // namespace game
