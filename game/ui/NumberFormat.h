#pragma once
// Number texts shown to the player: "N0" is the whole number with a comma
// between every three digits (1,234,567), negative numbers keeping their sign;
// "D2" at least two digits (07); Fixed gives "F0", "F1" or "F2" (no grouping)
// with halves away from zero.
#include <cstdint>
#include <string>

namespace game {

class NumberFormat {
public:
    static std::string N0(int64_t value);
    // Rounded to the nearest whole number, halves away from zero (1,234.5 -> 1,235).
    static std::string N0(double value);
    static std::string D2(int64_t value);
    // Fixed decimals, no grouping; halves away from zero (0.125 with 2 decimals -> 0.13).
    static std::string Fixed(double value, int decimals);
};

}  // namespace game
