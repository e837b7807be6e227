/*
 * Looks up the label's present text as a key and writes the result back; without a label or
 * LanguageManager nothing changes.
 */
#include "game/locale/LocaleText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/locale/LanguageManager.h"

namespace game {

void LocaleText::Awake() {
    if (!idText) idText = gameObject().GetComponent<engine::Label>();
    if (!idText || !LanguageManager::Instance) return;
    idText->SetText(LanguageManager::Instance->Get(idText->text()));
}

}  // namespace game
