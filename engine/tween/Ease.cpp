/*
 * Maps linear progress to eased progress without keeping any state; ApplyEase clamps its input
 * first, so the curves see only 0..1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {

namespace {

float OutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    float value;
    if (t < 1 / D) {
        value = N * t * t;
    } else if (t < 2 / D) {
        // Centres t on this arc's lowest point, where the value is 0.75: t = 0.5 becomes about
        // -0.045 and gives about 0.766.
        t -= 1.5f / D;
        value = N * t * t + 0.75f;
    } else if (t < 2.5f / D) {
        t -= 2.25f / D;
        value = N * t * t + 0.9375f;
    } else {
        t -= 2.625f / D;
        value = N * t * t + 0.984375f;
    }
    // Each arc touches 1 exactly at its ends; rounding must not overshoot it.
    return std::min(value, 1.0f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine
