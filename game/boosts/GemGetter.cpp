/*
 * Counts time in fixed steps while the aggregate enables it, and adds gems whenever the clock
 * reports a completed interval. Awake registers the instance that OnDestroy withdraws.
 */
#include "game/boosts/GemGetter.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/boosts/BoostClock.h"
#include "game/core/Game.h"
#include "game/core/SaturatingMath.h"
#include "game/save/CloudManager.h"
#include "game/ui/SoundManager.h"

namespace game {

void GemGetter::Awake() {
    Instance = this;
    if (progressImage) progressImage->SetFillAmount(1);
}

void GemGetter::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

float GemGetter::Interval() { return Improvement::GEM_TIME_BASE + Game::Instance->TotalImprovement->gemTime; }

void GemGetter::FixedUpdate() {
    Game& game = *Game::Instance;
    if (!game.TotalImprovement->gemTimeEnabled) return;
    // A reference, so the elapsed time lives in TimedItemStatus and not in this component.
    float& passed = game.TimedItemStatus->gemTimePassed;
    const float interval = Interval();
    if (BoostClock::AdvanceRepeating(passed, interval, engine::Time::FixedDeltaTime())) {
        // The balance changes before the save below, so the payment is included in it.
        game.SetGem(SaturatingMath::Add(game.Gem(), GEM_AMOUNT));
        SoundManager::Instance->PlayCoinSound();
        CloudManager::SaveToLocal();
    }
    if (progressImage) progressImage->SetFillAmount(BoostClock::RepeatingFill(passed, interval));
}

}  // namespace game
