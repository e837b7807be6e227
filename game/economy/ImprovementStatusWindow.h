#pragma once
// The improvement status panel: one text that sums up the player's strength (the stage and its
// monster, the damage per second, every rate of the improvement aggregate with the running boosts and
// the REBORN bonuses, the REBORN count) and up to three REBORN icons. The DPS meter rebuilds it once
// a second whether or not it is shown, so an open panel follows the game.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class ImprovementStatusWindow : public engine::Component {
public:
    static constexpr size_t REBORN_ICON_COUNT = 3;

    static inline ImprovementStatusWindow* Instance = nullptr;

    // Set in the scene.
    engine::GameObject* m_improvementStatusPanel = nullptr;
    engine::Label* m_statusText = nullptr;
    std::array<engine::GameObject*, REBORN_ICON_COUNT> rebornIcons{};

    // Bound to buttons of the scene.
    void OpenImprovementStatusWindow();
    void CloseImprovementStatusWindow();

    void UpdateStatusText();
    // The status text of the live game.
    static std::string StatusText();
    // The extra percent shown for REBORN on the gold and attack lines.
    static int64_t GoldRebornBonus(int32_t rebornCount);
    static int64_t AttackRebornBonus(int32_t rebornCount);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
