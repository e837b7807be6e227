#pragma once
// Number texts shown to the player: "N0" is the whole number with a comma
// between every three digits (1,234,567), negative numbers keeping their sign;
// "F2" two decimals and no grouping (12.50); "D2" at least two digits (07).
#include <cstdint>
#include <string>

namespace game {

class NumberFormat {
public:
    static std::string N0(int64_t value);
    // Rounded to the nearest whole number, halves away from zero (1,234.5 -> 1,235).
    static std::string N0(double value);
    static std::string F2(double value);
    static std::string D2(int64_t value);
};

}  // namespace game
