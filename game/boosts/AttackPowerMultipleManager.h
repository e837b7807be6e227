#pragma once
// Runs the attack-power multiple bought in the shop for its length, showing how much of it has run, and
// switches it off at the end. The multiple itself is applied by the combat rules while it is not 0.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class AttackPowerMultipleManager : public engine::Component {
public:
    static inline AttackPowerMultipleManager* Instance = nullptr;

    // Set in the scene.
    engine::Image* progressImage = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace game
