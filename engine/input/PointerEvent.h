#pragma once
// One pointer event of a gesture, as its handler sees it. Screen positions are
// reference pixels (origin top-left, y down); world positions come through the
// main camera (z = 0).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct PointerEvent {
    Vector2 position;
    Vector3 worldPosition;
    Vector2 pressPosition;
    Vector3 pressWorldPosition;
    Vector2 delta;  // screen movement since the gesture's previous event
};

}  // namespace engine
