#pragma once
// Easing curves: pure functions from a tween's linear progress t (0..1) to the
// progress of its value (0 at t = 0, 1 at t = 1). OutBounce lands like a
// dropped ball and never passes the end value.
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBounce };

// t outside 0..1 is clamped.
float ApplyEase(Ease ease, float t);

}  // namespace engine
