/*
 * Chooses between the component's own two texts, so no language-file key is needed; without a
 * label or LanguageManager the label keeps its text.
 */
#include "game/locale/LocaleTextManual.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/locale/LanguageManager.h"

namespace game {

void LocaleTextManual::Awake() {
    if (!targetText) targetText = gameObject().GetComponent<engine::Label>();
    if (!targetText || !LanguageManager::Instance) return;
    targetText->SetText(LanguageManager::Instance->ChoiceKoEn(ko, en));
}

}  // namespace game
