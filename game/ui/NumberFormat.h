#pragma once
// Number texts shown to the player: "N0" is the whole number with a comma
// between every three digits (1,234,567), negative numbers keeping their sign;
// "F0", "F1", "F2" are fixed decimals without grouping (1234.70).
#include <cstdint>
#include <string>

namespace game {

class NumberFormat {
public:
    static std::string N0(int64_t value);
    // Rounded to the nearest whole number, halves away from zero (1,234.5 -> 1,235).
    static std::string N0(double value);
    // Fixed decimals, no grouping; halves away from zero (0.125 with 2 decimals -> 0.13).
    static std::string Fixed(double value, int decimals);
};

}  // namespace game
