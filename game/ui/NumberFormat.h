#pragma once
// Number texts shown to the player: "N0" is the whole number with a comma
// between every three digits (1,234,567), negative numbers keeping their sign.
#include <cstdint>
#include <string>

namespace game {

class NumberFormat {
public:
    static std::string N0(int64_t value);
    // Rounded to the nearest whole number, halves away from zero (1,234.5 -> 1,235).
    static std::string N0(double value);
};

}  // namespace game
