#include "game/ui/LanguageChoice.h"

#include "engine/core/Engine.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Image.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/SoundManager.h"

namespace game {

bool LanguageChoice::IsCurrent() const {
    return LanguageManager::Instance && LanguageManager::Instance->GetLocale() == locale_;
}

void LanguageChoice::Choose() {
    if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
    LanguageManager* languages = LanguageManager::Instance;
    if (!languages || IsCurrent()) return;
    // The change reloads the title: on the title that costs nothing, during play the player says so first.
    const bool onTitle = engine::Engine::Instance().activeSceneName() == LanguageManager::TITLE_SCENE;
    if (onTitle || !ConfirmationDialog::Instance) {
        languages->SetLocale(locale_);
        return;
    }
    ConfirmationDialog::Instance->ShowYesNo(
        languages->ChoiceKoEn("언어 변경", "Change Language"),
        languages->ChoiceKoEn("타이틀 화면으로 돌아갑니다.\n언어를 변경하시겠습니까?",
                              "The game returns to the title.\nChange the language?"),
        [locale = locale_] {
            if (LanguageManager::Instance) LanguageManager::Instance->SetLocale(locale);
        });
}

// The manager has read the locale by now (every Awake runs before any Start).
void LanguageChoice::Start() {
    if (IsCurrent()) face_.color = engine::Theme::ButtonColor(engine::Theme::ButtonStyle::Primary);
}

}  // namespace game
