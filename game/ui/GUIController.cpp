#include "game/ui/GUIController.h"

#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/economy/Improvement.h"
#include "game/field/ComponentPoolManager.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/OutlineNumber.h"
#include "game/ui/OutlineText.h"

namespace game {

void GUIController::Awake() { Instance = this; }

void GUIController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GUIController::UpdateGameStatusText() {
    const Game* game = Game::Instance;
    if (!game) return;
    ShowStatus(game->Gold(), game->Gem(), game->CurrentUnitCount(), game->TotalImprovement->maxUnitCount);
}

void GUIController::ShowStatus(int64_t gold, int64_t gems, int unitCount, int maxUnitCount) {
    if (goldText) goldText->SetText(NumberFormat::N0(gold));
    if (gemText) gemText->SetText(NumberFormat::N0(gems));
    if (supplyText) {
        supplyText->SetText(std::to_string(unitCount) + "/" + std::to_string(maxUnitCount));
        supplyText->color = unitCount >= maxUnitCount ? FULL_FIELD_COLOUR : SUPPLY_COLOUR;
    }
}

void GUIController::AddDamageText(int64_t damage, engine::Vector3 position, const std::string& color) {
    if (!ComponentPoolManager::Instance) return;
    OutlineNumber& number = ComponentPoolManager::Instance->OutlineNumberPool.Get(engine::Vector3::Zero(),
                                                                                  m_damageNumberBase);
    number.SetText(NumberFormat::N0(damage), color);
    number.StartFadeFrom(position, DAMAGE_RISE, DAMAGE_RISE_SECONDS);
}

void GUIController::AddMovingUpText(const std::string& text, engine::Vector3 position, const std::string& color) {
    if (!ComponentPoolManager::Instance) return;
    OutlineText& message = ComponentPoolManager::Instance->OutlineTextPool.Get(engine::Vector3::Zero(),
                                                                               m_damageNumberBase);
    message.SetText(text, color);
    message.StartFadeFrom(position, MESSAGE_RISE, MESSAGE_RISE_SECONDS);
}

}  // namespace game
