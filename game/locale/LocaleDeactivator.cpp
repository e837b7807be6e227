/*
 * Compares the current locale with TargetLocale at awake; without a LanguageManager the object
 * stays as it is.
 */
#include "game/locale/LocaleDeactivator.h"

#include "engine/core/GameObject.h"
#include "game/locale/LanguageManager.h"

namespace game {

void LocaleDeactivator::Awake() {
    if (!LanguageManager::Instance) return;
    if (LanguageManager::Instance->GetLocale() != TargetLocale) gameObject().SetActive(false);
}

}  // namespace game
