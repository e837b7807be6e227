// Runs in the desktop build and in the web build (tools/web/unit-tests.sh): both must write the
// desktop's text for every number and read it back to the same bits, directly and through the
// JSON reader that loads saves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/compat/BitCast.h"
#include "engine/compat/FloatChars.h"
#include "engine/compat/NativeFloatTexts.h"
#include "engine/json/JsonReader.h"

namespace engine {
namespace {

using native_float_texts::DOUBLES;
using native_float_texts::FLOATS;

template <typename Number>
std::string Text(Number value) {
    char text[64];
    return std::string(text, ToChars(text, text + sizeof text, value).ptr);
}

template <typename Bits, typename Number>
void ExpectReadBack(const char* text, Bits bits) {
    Number read = 0;
    const char* end = text + std::strlen(text);
    const auto result = FromChars(text, end, read);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == end) << text;
    EXPECT_EQ(std::bit_cast<Bits>(read), bits) << text;

    std::string error;
    const auto json = JsonReader::Parse(text, error);
    ASSERT_TRUE(json) << text << ": " << error;
    Number fromJson = 0;
    if constexpr (std::is_same_v<Number, float>) {
        fromJson = JsonReader::ToFloat(*json).value_or(1);
    } else {
        fromJson = json->template get<double>();
    }
    // JSON reads "-0" as the integer 0: a zero's sign is not kept, its value is.
    if (read == 0) {
        EXPECT_EQ(fromJson, 0) << text;
    } else {
        EXPECT_EQ(std::bit_cast<Bits>(fromJson), bits) << text;
    }
}

// FNV-1a over each text and a newline, as the table's digests were made.
class TextDigest {
public:
    void Add(const std::string& text) {
        for (const char c : text + "\n") {
            digest_ ^= static_cast<unsigned char>(c);
            digest_ *= 1099511628211ULL;
        }
    }
    uint64_t Value() const { return digest_; }

private:
    uint64_t digest_ = 14695981039346656037ULL;
};

TEST(FloatTextTableTest, WritesTheDesktopTextOfEveryTableNumber) {
    for (const auto& entry : DOUBLES) EXPECT_EQ(Text(std::bit_cast<double>(entry.bits)), entry.text);
    for (const auto& entry : FLOATS) EXPECT_EQ(Text(std::bit_cast<float>(entry.bits)), entry.text);
}

TEST(FloatTextTableTest, ReadsEveryTableTextBackToItsBits) {
    for (const auto& entry : DOUBLES) ExpectReadBack<uint64_t, double>(entry.text, entry.bits);
    for (const auto& entry : FLOATS) ExpectReadBack<uint32_t, float>(entry.text, entry.bits);
}

// Every exponent, where the shortest text is hardest to find: at a power of two the numbers below
// lie twice as close as those above.
template <typename Number>
uint64_t PowersOfTwoDigest() {
    using Limits = std::numeric_limits<Number>;
    TextDigest digest;
    for (int exponent = Limits::min_exponent - Limits::digits; exponent <= Limits::max_exponent; ++exponent) {
        const Number power = std::ldexp(Number{1}, exponent);
        for (const Number value : {power, std::nextafter(power, Number{0}), std::nextafter(power, Limits::infinity())}) {
            digest.Add(Text(value));
        }
    }
    return digest.Value();
}

TEST(FloatTextTableTest, PowersOfTwoAndTheirNeighboursAreWrittenAsOnTheDesktop) {
    EXPECT_EQ(PowersOfTwoDigest<float>(), native_float_texts::POWERS_OF_TWO_FLOATS_DIGEST);
    EXPECT_EQ(PowersOfTwoDigest<double>(), native_float_texts::POWERS_OF_TWO_DOUBLES_DIGEST);
}

// Random bit patterns of every exponent: the digest of their texts is the desktop's, and each
// text reads back to its bits.
TEST(FloatTextTableTest, RandomNumbersAreWrittenAsOnTheDesktopAndReadBackExactly) {
    TextDigest floats;
    std::mt19937 random(20261225);
    for (int i = 0; i < 100000; ++i) {
        const auto bits = static_cast<uint32_t>(random());
        const float value = std::bit_cast<float>(bits);
        if (std::isnan(value)) continue;
        const std::string text = Text(value);
        floats.Add(text);
        float read = 0;
        FromChars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(std::bit_cast<uint32_t>(read), bits) << text;
    }
    EXPECT_EQ(floats.Value(), native_float_texts::RANDOM_FLOATS_DIGEST);

    TextDigest doubles;
    std::mt19937_64 random64(20261225);
    for (int i = 0; i < 30000; ++i) {
        const auto bits = static_cast<uint64_t>(random64());
        const double value = std::bit_cast<double>(bits);
        if (std::isnan(value)) continue;
        const std::string text = Text(value);
        doubles.Add(text);
        double read = 0;
        FromChars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(std::bit_cast<uint64_t>(read), bits) << text;
    }
    EXPECT_EQ(doubles.Value(), native_float_texts::RANDOM_DOUBLES_DIGEST);
}

}  // namespace
}  // namespace engine
