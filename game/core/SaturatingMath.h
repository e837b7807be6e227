#pragma once
// 64-bit money and health arithmetic that stops at the ends of the range. A
// product that wrapped around would turn a late-game hit negative (healing the
// monster) and a rich player's gold into debt.
#include <cstdint>
#include <limits>

namespace game {

struct SaturatingMath {
    static int64_t Add(int64_t a, int64_t b) {
        int64_t sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    static int64_t Subtract(int64_t a, int64_t b) {
        int64_t difference = 0;
        if (!__builtin_sub_overflow(a, b, &difference)) return difference;
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    static int64_t Multiply(int64_t a, int64_t b) {
        int64_t product = 0;
        if (!__builtin_mul_overflow(a, b, &product)) return product;
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
};

}  // namespace game
