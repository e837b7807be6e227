/*
 * Advances the attack multiple by one fixed step at a time and shows the returned share on the
 * ring, keeping the running time in the game's shared state.
 */
#include "game/boosts/AttackPowerMultipleManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/boosts/BoostClock.h"
#include "game/core/Game.h"

namespace game {

void AttackPowerMultipleManager::Awake() {
    Instance = this;
    if (progressImage) progressImage->SetFillAmount(1);
}

void AttackPowerMultipleManager::OnDestroy() {
    // Clears the pointer only if it is still this one, so a successor that has already registered
    // stays.
    if (Instance == this) Instance = nullptr;
}

void AttackPowerMultipleManager::FixedUpdate() {
    Game& game = *Game::Instance;
    Improvement& total = *game.TotalImprovement;
    if (!total.attackPowerMultipleEnabled) return;
    const float fill = BoostClock::AdvanceLimited(
        {total.attackPowerMultipleEnabled, total.attackPowerMultiple, total.attackPowerMultipleTime, game.TimedItemStatus->attackPowerMultipleTimePassed},
        engine::Time::FixedDeltaTime());
    if (progressImage) progressImage->SetFillAmount(fill);
}

}  // namespace game
