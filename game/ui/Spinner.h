#pragma once
// Turns its object continuously about z, spinSpeed degrees per second (the
// sign gives the direction), by the frame's length.
#include "engine/core/Component.h"

namespace game {

class Spinner : public engine::Component {
public:
    float spinSpeed = -180;

protected:
    void Update() override;
};

}  // namespace game
