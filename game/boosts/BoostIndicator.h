#pragma once
// Dims a boost's indicator while the boost is off, so a full ring is not taken for a running one.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class BoostIndicator : public engine::Component {
public:
    static constexpr float OFF_ALPHA = 0.45f;

    explicit BoostIndicator(std::function<bool()> isOn) : isOn_(std::move(isOn)) {}

    // Set in the scene: the pictures that dim.
    engine::Image* icon = nullptr;
    engine::Image* ring = nullptr;

protected:
    void LateUpdate() override;

private:
    std::function<bool()> isOn_;
    int shown_ = -1;  // -1 before the first frame, else whether it was shown on
};

}  // namespace game
