/*
 * Runs the limited time of the gold multiple: while the boost is enabled, each fixed step hands
 * its state and elapsed time to the shared clock and shows the fill that comes back.
 */
#include "game/boosts/GoldMultipleManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/boosts/BoostClock.h"
#include "game/core/Game.h"

namespace game {

void GoldMultipleManager::Awake() {
    Instance = this;
    if (progressImage) progressImage->SetFillAmount(1);
}

void GoldMultipleManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GoldMultipleManager::FixedUpdate() {
    Game& game = *Game::Instance;
    Improvement& total = *game.TotalImprovement;
    // While the boost is off, neither the clock nor the fill is touched.
    if (!total.goldMultipleEnabled) return;
    const float fill = BoostClock::AdvanceLimited(
        {total.goldMultipleEnabled, total.goldMultiple, total.goldMultipleTime, game.TimedItemStatus->goldMultipleTimePassed},
        engine::Time::FixedDeltaTime());
    if (progressImage) progressImage->SetFillAmount(fill);
}

}  // namespace game
