/*
 * Pins down how numbers become display text: N0 groups digits in threes for whole and fractional
 * input, while Fixed writes a given number of decimals without separators. Each table pairs an
 * input with its exact text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/ui/NumberFormat.h"

using game::NumberFormat;

// The smallest int64_t is the hard case: its magnitude is one more than the largest value, so it
// cannot simply be negated.
TEST(NumberFormatTest, WholeNumbersGroupThousandsAndKeepTheSign) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-123456, "-123,456"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::N0(c.value), c.text) << c.value;
}

// -0.4 rounds to zero and must lose its sign, 999999.5 carries into a new group, and -2.5 gives -3
// where rounding halves to even would give -2.
TEST(NumberFormatTest, FractionsRoundToTheNearestWholeNumberHalvesAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234.6, "1,235"},
        {1234.4, "1,234"},
        {1234.5, "1,235"},
        {0.5, "1"},
        {-0.4, "0"},
        {-2.5, "-3"},
        {999999.5, "1,000,000"},
        // Beyond the 64-bit range a float damage still prints every digit.
        {1e20, "100,000,000,000,000,000,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::N0(c.value), c.text) << c.value;
}

// 0.125 and 1234567.25 are exact in binary and so are true halves; rounding to even would give
// 0.12 and 1234567.2.
TEST(NumberFormatTest, FixedDecimalsRoundHalvesAwayFromZeroWithoutGrouping) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.7, 0, "1235"},
        {0, 1, "0.0"},
        {850, 2, "850.00"},
        {0.125, 2, "0.13"},
        {-0.004, 2, "0.00"},
        {1234567.25, 1, "1234567.3"},
        {7, 2, "7.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value;
}
