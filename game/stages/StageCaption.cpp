#include "game/stages/StageCaption.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"

namespace game {

void StageCaption::LateUpdate() {
    const EnemyGenerator* enemies = EnemyGenerator::Instance;
    if (!enemies || !stageText || !nameText) return;
    if (enemies->CurrentEnemy == shown && enemies->CurrentEnemyNumber == shownNumber) return;
    shown = enemies->CurrentEnemy;
    shownNumber = enemies->CurrentEnemyNumber;
    stageText->SetText(LanguageManager::Instance->ChoiceKoEn("스테이지 ", "Stage ") + std::to_string(shownNumber + 1));
    nameText->SetText(shown ? shown->Name() : "");
}

}  // namespace game
