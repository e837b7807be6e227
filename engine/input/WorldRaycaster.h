#pragma once
// The pointer's way into the world: the topmost enabled BoxCollider2D under
// the point (through the main camera) whose object carries an active
// PointerHandler component. Areas without a handler let the pointer through.
#include "engine/input/PointerRaycaster.h"

namespace engine {

class WorldRaycaster : public PointerRaycaster {
public:
    PointerHit Raycast(Vector2 screen) override;
    int Priority() const override { return WORLD_PRIORITY; }
};

}  // namespace engine
