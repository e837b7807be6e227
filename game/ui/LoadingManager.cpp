/*
 * Counts overlapping operations to show or hide one panel, and turns the spinner in steps. Each
 * StartLoading needs its own StopLoading: after two starts and one stop the count is 1 and the
 * panel stays.
 */
#include "game/ui/LoadingManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void LoadingManager::Awake() { Instance = this; }

void LoadingManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LoadingManager::StartLoading() {
    if (stack_ == 0 && loadingPanel) loadingPanel->SetActive(true);
    ++stack_;
}

void LoadingManager::StopLoading() {
    if (stack_ > 0) --stack_;
    if (stack_ == 0 && loadingPanel) loadingPanel->SetActive(false);
}

void LoadingManager::FixedUpdate() { AdvanceSpinner(engine::Time::FixedDeltaTime()); }

void LoadingManager::AdvanceSpinner(float stepSeconds) {
    timePassed_ += stepSeconds;
    if (timePassed_ < spinGapTime) return;
    // The excess is dropped, not carried over: with steps of 0.04 and a gap of 0.1 the jump comes
    // at 0.12 and counting restarts from 0.
    timePassed_ = 0;
    // The remainder keeps the angle below a full turn: 315 + 45 gives 0.
    if (spinner) spinner->SetLocalRotationZ(std::fmod(spinner->localRotationZ() + SPIN_STEP_DEGREES, 360.0f));
}

}  // namespace game
