#pragma once
// The monster's health bar: the yellow bar shows the health at once, the red
// one behind it follows slowly, so each hit shows as a red stretch that drains.
#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace game {

class EnemyHP : public engine::Component {
public:
    // How fast the red bar catches up: this share of the gap per second.
    static constexpr float RED_FOLLOW_RATE = 5.0f;

    // Set in the scene.
    engine::Slider* RedSlider = nullptr;
    engine::Slider* YellowSlider = nullptr;

protected:
    void LateUpdate() override;
};

}  // namespace game
