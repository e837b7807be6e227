#pragma once
// The damage-per-second meter: once a second the damage of that second becomes one sample, and the
// label shows the mean of the last eight. Each new best mean goes to the damage leaderboard, and every
// damage achievement whose threshold the mean exceeds is unlocked (again on every tick: an unlock made
// while signed out is lost, so the next tick tries once more). The tick also refreshes the HUD and the
// improvement status window.
#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
}

namespace game {

class DPSManager : public engine::Component {
public:
    static constexpr size_t COUNT_USE_DAMAGE = 8;
    static constexpr float SAMPLE_SECONDS = 1.0f;

    static inline DPSManager* Instance = nullptr;

    // Set in the scene.
    engine::Label* dpsText = nullptr;

    // Called once per hero attack with its final damage, before the monster's health drops.
    void AddDPSDamage(float amount) { damage += amount; }
    // Back to an empty average (the damage of the running second is kept); the label reads 0.0.
    void ResetDPS();
    float DPS() const { return m_dps; }

    // One second's sample: the average, the label, the best and the achievements, then the refreshes.
    void Tick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Sample();
    void ShowDps(int decimals);
    static void RefreshStatus();

    float m_dps = 0;
    float damage = 0;
    float maxDps = 0;
    // The samples as a ring, oldest at `oldest_`: a tick allocates nothing.
    std::array<float, COUNT_USE_DAMAGE> damageLog{};
    size_t oldest_ = 0;
    size_t logged_ = 0;
};

}  // namespace game
