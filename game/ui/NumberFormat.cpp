/*
 * Turns numbers into text by printing plain digits first and then grouping or padding them, with
 * fractions rounded before printing.
 */
#include "game/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

// Inserts a comma before every group of three digits of a plain decimal text.
std::string GroupThousands(const std::string& digits) {
    const size_t signLength = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    const size_t count = digits.size() - signLength;
    std::string grouped = digits.substr(0, signLength);
    for (size_t i = 0; i < count; ++i) {
        // A comma goes in where the digits left are a multiple of three: -1234567 has 7 digits, so
        // before i = 1 (6 left) and i = 4 (3 left), giving -1,234,567.
        if (i > 0 && (count - i) % 3 == 0) grouped += ',';
        grouped += digits[signLength + i];
    }
    return grouped;
}

}  // namespace

std::string NumberFormat::N0(int64_t value) { return GroupThousands(std::to_string(value)); }

std::string NumberFormat::N0(double value) {
    const double rounded = std::round(value);
    if (rounded == 0) return "0";  // no "-0" for a tiny negative
    // The largest double has 309 digits, so the sign and the terminator fit too.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", rounded);
    return GroupThousands(digits);
}

std::string NumberFormat::D2(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Only digits count towards the width, so -7 becomes -07.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string NumberFormat::Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded here because printf alone would turn the exact tie 0.125 into 0.12; this way 12.5
    // becomes 13, then 0.13.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0;  // no "-0.0" for a tiny negative
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, rounded);
    return digits;
}

}  // namespace game
