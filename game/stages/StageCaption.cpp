#include "game/stages/StageCaption.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"

namespace game {

void StageCaption::LateUpdate() {
    const EnemyGenerator* enemies = EnemyGenerator::Instance;
    if (!enemies || !stageText) return;
    if (enemies->CurrentEnemy == shown && enemies->CurrentEnemyNumber == shownNumber) return;
    shown = enemies->CurrentEnemy;
    shownNumber = enemies->CurrentEnemyNumber;
    const std::string stage = LanguageManager::Instance->ChoiceKoEn("스테이지 ", "Stage ") + std::to_string(shownNumber + 1);
    stageText->SetText(shown ? stage + "  <color=#ffe08a>" + shown->Name() + "</color>" : stage);
}

}  // namespace game
