#pragma once
// The one seeded source of uniform random numbers, so a seed replays a game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed) { generator().seed(seed); }
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // An integer in [min, max), the top excluded; min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [0, 1], both ends included.
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937& generator();
};

}  // namespace engine
