#pragma once
// One background picture of the field, shown for a range of stages (1-based,
// both ends included) and parked far away for every other stage. The picture
// is drawn when shown and let go of when hidden again: one is seen at a time,
// and each costs a full screen of texture (about 1 MB) and 2 ms to draw.
#include <cstdint>
#include <functional>

#include "engine/render/Sprite.h"

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

class MapActivator : public engine::Component {
public:
    // Set in the scene.
    int32_t MinStage = 0;
    int32_t MaxStage = 100;
    engine::Vector3 outSide{-1000, -1000, -1000};
    // The picture's top and bottom edge colours, for the bars of a tall screen while it is shown.
    engine::Color barTop = engine::Color::Black();
    engine::Color barBottom = engine::Color::Black();
    // Draws the picture for the object's SpriteRenderer; none: the renderer keeps what it has.
    std::function<engine::Sprite()> drawPicture;
    // Called once the picture is hidden and the renderer lets go of it: forgets it where it is kept.
    std::function<void()> forgetPicture;

protected:
    void FixedUpdate() override;

private:
    bool pictureDrawn_ = false;
};

}  // namespace game
