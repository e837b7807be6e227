// The web build writes and reads floats through the fallback; a save written on one build must
// read back the same on the other, so the fallback is held to the standard library here.
#include "engine/compat/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

template <typename Number>
std::string standardText(Number value) {
    char text[64];
    // The writer adds no terminating zero, so the string is built from the range up to the
    // returned end.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <typename Number>
std::string fallbackText(Number value) {
    char text[64];
    return std::string(text, FloatCharsFallback::ToChars(text, text + sizeof text, value).ptr);
}

template <typename Number>
std::vector<Number> awkwardValues() {
    using Limits = std::numeric_limits<Number>;
    // The float literals widen when Number is double: 0.1f becomes 0.10000000149011612, which
    // needs far more digits than 0.1.
    std::vector<Number> values = {0,
                                  -0.0f,
                                  1,
                                  -1,
                                  0.1f,
                                  0.25f,
                                  3,
                                  1e7f,
                                  1e16f,
                                  123456792,
                                  Limits::max(),
                                  Limits::lowest(),
                                  Limits::min(),
                                  Limits::denorm_min(),
                                  Limits::epsilon(),
                                  Limits::infinity(),
                                  -Limits::infinity()};
    // Starts at the smallest subnormal, 2^-149 for float (-125 - 24), and ends one past the
    // largest finite power, where ldexp gives infinity.
    for (int exponent = Limits::min_exponent - Limits::digits; exponent <= Limits::max_exponent; ++exponent) {
        const Number power = std::ldexp(Number{1}, exponent);
        // Numbers lie closer below a power of two than above it: next to 1.0f the steps are 2^-24
        // and 2^-23. A writer that assumes equal steps can pick the wrong shortest text here.
        values.insert(values.end(), {power, std::nextafter(power, Number{0}), std::nextafter(power, Limits::max())});
    }
    // Repeated multiplication lets rounding errors build up, so some of these values sit just
    // beside a power of ten.
    for (Number decade = 1e-6f; decade < 1e12f; decade *= 10) values.push_back(decade);
    return values;
}

TEST(FloatCharsTest, WritesFloatsAsTheStandardLibraryDoes) {
    for (float value : awkwardValues<float>()) EXPECT_EQ(fallbackText(value), standardText(value)) << value;
    // The fixed seed makes a failure repeatable, as the standard fixes this generator's output.
    std::mt19937 random(20261225);
    for (int i = 0; i < 100000; ++i) {
        // Random bits rather than random values reach all exponents, subnormals included.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isnan(value)) continue;
        // ASSERT stops at the first mismatch instead of reporting up to 100000 of them, and the
        // bits identify the value exactly.
        ASSERT_EQ(fallbackText(value), standardText(value)) << std::bit_cast<uint32_t>(value);
    }
    // The game's own numbers: short decimals of every size.
    for (int i = 0; i < 100000; ++i) {
        // Up to five digits shifted by zero to seven places: 12345 and 3 give 12.345.
        const float value = static_cast<float>(random() % 100000) / std::pow(10.0f, static_cast<float>(random() % 8));
        ASSERT_EQ(fallbackText(value), standardText(value)) << value;
    }
}

TEST(FloatCharsTest, WritesDoublesAsTheStandardLibraryDoes) {
    for (double value : awkwardValues<double>()) EXPECT_EQ(fallbackText(value), standardText(value)) << value;
    std::mt19937_64 random(20261225);
    for (int i = 0; i < 30000; ++i) {
        const double value = std::bit_cast<double>(static_cast<uint64_t>(random()));
        if (std::isnan(value)) continue;
        ASSERT_EQ(fallbackText(value), standardText(value)) << std::bit_cast<uint64_t>(value);
    }
}

TEST(FloatCharsTest, TooSmallABufferIsRefused) {
    char text[3];
    // "1.25" needs four characters and the buffer holds three.
    const auto result = FloatCharsFallback::ToChars(text, text + sizeof text, 1.25f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
}

template <typename Number>
void expectReadAsStandard(const std::string& text) {
    // Both start at the same 7 because std::from_chars leaves its output untouched on failure; the
    // comparison below then also proves that the fallback does.
    Number standard = 7, fallback = 7;
    const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
    const auto actual = FloatCharsFallback::FromChars(text.data(), text.data() + text.size(), fallback);
    EXPECT_EQ(actual.ec, expected.ec) << text;
    // The stopping point matters as much as the value: "12abc" must stop after 2 characters, and
    // "1e" after 1, since an exponent without digits isn't part of the number.
    EXPECT_EQ(actual.ptr - text.data(), expected.ptr - text.data()) << text;
    if (std::isnan(standard)) {
        EXPECT_TRUE(std::isnan(fallback)) << text;
    } else {
        // Comparing bytes tells -0 from 0, which == would treat as equal. NaN is handled above
        // because its bits may differ between two correct readers.
        EXPECT_EQ(std::memcmp(&fallback, &standard, sizeof standard), 0) << text << ": " << fallback << " vs " << standard;
    }
}

TEST(FloatCharsTest, ReadsAndRefusesWhatTheStandardLibraryDoes) {
    // The same text can differ by type: "1e39" is out of range for float but an ordinary double. A
    // leading plus or space is refused, and "0x10" reads as 0 and stops at the x.
    for (const char* text : {"0", "-0", "1.5", "3", "0.1", ".5", "5.", "1e5", "1E-5", "2.5e+3", "1e", "1e+", "1e-x",
                             "12abc", "7.038531e-26", "1e-45", "1e-50", "1e39", "1e400", "1e-400", "3.4028235e38",
                             "inf", "-Infinity", "INFINITY", "infin", "nan", "-nan", "nan(123)", "nan(", "", "-", ".",
                             "+1", " 1", "0x10", "e5", "--1", "00012.50", "1.7976931348623157e308"}) {
        expectReadAsStandard<float>(text);
        expectReadAsStandard<double>(text);
    }
}

TEST(FloatCharsTest, WrittenTextReadsBackExactly) {
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // Infinities and NaNs are left out; subnormals and both zeros stay in.
        if (!std::isfinite(value)) continue;
        const std::string text = fallbackText(value);
        float back = 0;
        FloatCharsFallback::FromChars(text.data(), text.data() + text.size(), back);
        // Bits are compared so that the sign of zero counts too. A failed read that leaves back at
        // 0 would show up for any nonzero value.
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << text;
    }
}

}  // namespace
}  // namespace engine
