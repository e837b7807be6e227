/*
 * Triggers UnitGenerator's merge pass on a repeating timer, whose elapsed time is kept in
 * TimedItemStatus and whose length comes from the improvement aggregate.
 */
#include "game/boosts/MagneticCombiner.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/boosts/BoostClock.h"
#include "game/core/Game.h"
#include "game/field/UnitGenerator.h"

namespace game {

void MagneticCombiner::Awake() {
    Instance = this;
    if (progressImage) progressImage->SetFillAmount(1);
}

void MagneticCombiner::OnDestroy() {
    // If another instance has already registered itself in its Awake, it stays registered.
    if (Instance == this) Instance = nullptr;
}

// The offset is added, so a magneticTime of -2 makes the wait two seconds shorter.
float MagneticCombiner::Interval() {
    return Improvement::MAGNETIC_TIME_BASE + Game::Instance->TotalImprovement->magneticTime;
}

void MagneticCombiner::FixedUpdate() {
    Game& game = *Game::Instance;
    if (!game.TotalImprovement->magneticTimeEnabled) return;
    float& passed = game.TimedItemStatus->magneticTimePassed;
    const float interval = Interval();
    if (BoostClock::AdvanceRepeating(passed, interval, engine::Time::FixedDeltaTime())) {
        UnitGenerator::Instance->MagneticUnits();
    }
    if (progressImage) progressImage->SetFillAmount(BoostClock::RepeatingFill(passed, interval));
}

}  // namespace game
