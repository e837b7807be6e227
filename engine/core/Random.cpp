/*
 * Turns 32-bit draws of one shared generator into floats and integers of a range.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 instance{12345u};
    return instance;
}

float Random::Range(float min, float max) {
    const double unit = static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Scales the draw by multiply and shift, so it stays below span: for span 6, a draw of 2^31
    // gives 3.
    const uint64_t draw = (static_cast<uint64_t>(generator()()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(draw));
}

}  // namespace engine
