#pragma once
// Ties between world drawables of one sortingOrder are broken by creation
// order: every sprite renderer and particle system takes the next number.
#include <cstdint>

namespace engine {

class DrawOrder {
public:
    static uint64_t Next() { return ++counter_; }

private:
    static inline uint64_t counter_ = 0;
};

}  // namespace engine
