/*
 * Averages the damage of recent samples and passes the result to the HUD, the leaderboard and the
 * achievements. Damage gathers in one counter between ticks; each Tick moves it into a ring
 * buffer, takes the mean and starts the counter again from zero. The Sample routine drives this
 * from Start onwards.
 */
#include "game/stages/DPSManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ui/Label.h"
#include "game/economy/ImprovementStatusWindow.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "game/ui/GUIController.h"
#include "game/ui/NumberFormat.h"

namespace game {

namespace {

struct Threshold {
    float dps;
    const char* achievement;
};

constexpr Threshold ACHIEVEMENTS[] = {
    {1e3f, GameServicesIds::achievement_beginner},
    {1e4f, GameServicesIds::achievement_be_skilled},
    {1e5f, GameServicesIds::achievement_ready_to_fight},
    {5e5f, GameServicesIds::achievement_with_finesse},
    {1e6f, GameServicesIds::achievement_wise_person},
    {5e6f, GameServicesIds::achievement_perfect_condition},
    {1e7f, GameServicesIds::achievement_deep_realm},
    {5e7f, GameServicesIds::achievement_all_things},
    {1e8f, GameServicesIds::achievement_human_transcendence},
    {5e8f, GameServicesIds::achievement_demigod},
    {1e9f, GameServicesIds::achievement_god},
};

// Toward zero, and the nearest end beyond the 64-bit range (a plain cast would be undefined there).
int64_t TruncateScore(float dps) {
    if (std::isnan(dps)) return 0;
    // A float cannot hold this number exactly and rounds it to 2^63, the first value too large for
    // int64_t, so whatever passes both checks can be cast.
    if (dps >= 9.2233720e18f) return std::numeric_limits<int64_t>::max();
    if (dps <= -9.2233720e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(dps);
}

}  // namespace

void DPSManager::Awake() { Instance = this; }

void DPSManager::Start() { StartRoutine(Sample()); }

void DPSManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Routine DPSManager::Sample() {
    RefreshStatus();
    // Waiting before the loop gives the first tick a full interval of damage.
    co_await engine::WaitForSeconds{SAMPLE_SECONDS};
    for (;;) {
        Tick();
        co_await engine::WaitForSeconds{SAMPLE_SECONDS};
    }
}

void DPSManager::Tick() {
    // A full ring gives up its oldest sample first. With room for 3, oldest_ 0 and logged_ 3
    // become 1 and 2, and the new sample goes to (1 + 2) % 3 = 0, the slot just freed.
    if (logged_ == COUNT_USE_DAMAGE) {
        oldest_ = (oldest_ + 1) % COUNT_USE_DAMAGE;
        --logged_;
    }
    damageLog[(oldest_ + logged_) % COUNT_USE_DAMAGE] = damage;
    ++logged_;
    float sum = 0;
    for (size_t i = 0; i < logged_; ++i) sum += damageLog[(oldest_ + i) % COUNT_USE_DAMAGE];
    // Divides by the samples present, so the mean is not pulled down while the ring is still
    // filling. There is always at least one by now.
    m_dps = sum / static_cast<float>(logged_);

    ShowDps(0);
    damage = 0;
    if (ImprovementStatusWindow::Instance) ImprovementStatusWindow::Instance->UpdateStatusText();
    // Only a new best is reported, and after ResetDPS any reading above zero counts as one.
    if (m_dps > maxDps) {
        CloudManager::ReportScoreDPS(TruncateScore(m_dps));
        maxDps = m_dps;
    }
    for (const Threshold& threshold : ACHIEVEMENTS) {
        if (m_dps > threshold.dps) CloudManager::Unlock(threshold.achievement);
    }
    RefreshStatus();
}

void DPSManager::ResetDPS() {
    oldest_ = 0;
    // Old samples stay in the array but are no longer read, as the sum covers only logged_
    // entries.
    logged_ = 0;
    m_dps = 0;
    maxDps = 0;
    ShowDps(1);
}

void DPSManager::ShowDps(int decimals) {
    if (dpsText) dpsText->SetText(NumberFormat::Fixed(m_dps, decimals));
}

void DPSManager::RefreshStatus() {
    if (ImprovementStatusWindow::Instance) ImprovementStatusWindow::Instance->UpdateStatusText();
    if (GUIController::Instance) GUIController::Instance->UpdateGameStatusText();
}

}  // namespace game
