/*
 * Checks each frame whether the monster or its number has changed, and writes the two labels only
 * then.
 */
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
    // Both are compared, as a new monster can stand at the same stage number. The number starts at
    // -1, so the first stage is written even with no monster yet.
    if (enemies->CurrentEnemy == shown_ && enemies->CurrentEnemyNumber == shownNumber_) return;
    shown_ = enemies->CurrentEnemy;
    shownNumber_ = enemies->CurrentEnemyNumber;
    stageText->SetText(LanguageManager::Instance->ChoiceKoEn("스테이지 ", "Stage ") + std::to_string(shownNumber_ + 1));
    nameText->SetText(shown_ ? shown_->Name() : "");
}

}  // namespace game
