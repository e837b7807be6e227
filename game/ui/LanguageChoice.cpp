#include "game/ui/LanguageChoice.h"

#include "engine/theme/Theme.h"
#include "engine/ui/Image.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace game {

bool LanguageChoice::IsCurrent() const {
    return LanguageManager::Instance && LanguageManager::Instance->GetLocale() == locale_;
}

void LanguageChoice::Choose() {
    if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
    if (LanguageManager::Instance && !IsCurrent()) LanguageManager::Instance->SetLocale(locale_);
}

// The manager has read the locale by now (every Awake runs before any Start).
void LanguageChoice::Start() {
    if (IsCurrent()) face_.color = engine::Theme::ButtonColor(engine::Theme::ButtonStyle::Primary);
}

}  // namespace game
