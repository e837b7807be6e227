/*
 * Checks that JsonReader turns bad input into an error message or a fallback value, and that what
 * JsonWriter writes reads back unchanged. Parse gives an optional document and fills in the error
 * text. ToInt and ToFloat convert a single value, and the Get methods look a field up in an
 * object, with a default for a missing or mistyped one. Floats are compared by their bits, which
 * is stricter than equality, since it also tells 0 from −0.
 */
#include "engine/json/JsonReader.h"

#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "engine/compat/BitCast.h"

namespace engine {
namespace {

constexpr int64_t INT64_MAXIMUM = std::numeric_limits<int64_t>::max();
constexpr int64_t INT64_MINIMUM = std::numeric_limits<int64_t>::min();

// A failed parse is recorded with its message but does not stop the test: the caller gets a JSON
// null to go on with.
nlohmann::json Parsed(std::string_view text) {
    std::string error;
    auto value = JsonReader::Parse(text, error);
    EXPECT_TRUE(value) << text << ": " << error;
    return value.value_or(nullptr);
}

TEST(JsonReaderTest, UnreadableTextGivesAMessageInsteadOfThrowing) {
    // Among these, \x is no JSON escape (the raw string keeps the backslash), 1e400 is too large
    // for a double, and 01 has a leading zero.
    for (const char* text : {"", "   ", "{", R"({"Gold":})", R"({"Gold":1,})", "[1 2]", "tru", R"({"a":"\xff"})",
                             R"({"Gold":2000}x)", "1e400", "{'Gold':1}", R"({"Gold":01})"}) {
        std::string error;
        EXPECT_FALSE(JsonReader::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // nlohmann::json begins its exception texts with this tag, and it must not show up in the
        // message.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
    std::string error;
    // The question mark comes after two spaces, the five characters of "Gem" in its quotes, a
    // colon and a space, so it is at column 10 of the third line.
    EXPECT_FALSE(JsonReader::Parse("{\n  \"Gold\": 1,\n  \"Gem\": ?\n}", error));
    EXPECT_NE(error.find("line 3, column 10"), std::string::npos) << error;
}

TEST(JsonReaderTest, EveryNumberFormReadsAsIntAndFloat) {
    // Fractions are cut towards zero, so −2.9 gives −2. Numbers beyond the range stop at its end:
    // 18446744073709551615 gives the largest int64, and 1e300 as a float gives FLT_MAX rather than
    // infinity.
    const struct {
        const char* text;
        int64_t asInt;
        float asFloat;
    } cases[] = {
        {"0", 0, 0.0f},
        {"-0", 0, 0.0f},  // read as the integer 0: the sign of a zero is not kept
        {"42", 42, 42.0f},
        {"-7", -7, -7.0f},
        {"2.9", 2, 2.9f},
        {"-2.9", -2, -2.9f},
        {"0.37", 0, 0.37f},
        {"1e3", 1000, 1000.0f},
        {"1E+2", 100, 100.0f},
        {"2.5e-1", 0, 0.25f},
        {"-1.5E1", -15, -15.0f},
        {"9223372036854775807", INT64_MAXIMUM, 9.223372e18f},
        {"-9223372036854775808", INT64_MINIMUM, -9.223372e18f},
        {"18446744073709551615", INT64_MAXIMUM, 1.8446744e19f},
        {"1e300", INT64_MAXIMUM, FLT_MAX},
        {"-1e300", INT64_MINIMUM, -FLT_MAX},
    };
    for (const auto& c : cases) {
        const nlohmann::json value = Parsed(c.text);
        EXPECT_EQ(JsonReader::ToInt(value), c.asInt) << c.text;
        const auto asFloat = JsonReader::ToFloat(value);
        ASSERT_TRUE(asFloat) << c.text;
        EXPECT_EQ(std::bit_cast<uint32_t>(*asFloat), std::bit_cast<uint32_t>(c.asFloat)) << c.text;
    }
    // Nothing but a number converts: "5" in quotes is not 5, and true is not 1.
    for (const char* text : {R"("5")", "true", "null", "[]", "{}"}) {
        EXPECT_FALSE(JsonReader::ToInt(Parsed(text))) << text;
        EXPECT_FALSE(JsonReader::ToFloat(Parsed(text))) << text;
    }
}

TEST(JsonReaderTest, WrittenFloatsReadBackBitForBit) {
    // 7.038531e-26 reads as a double exactly halfway between two floats.
    std::vector<float> values = {7.038531e-26f, -7.038531e-26f, 0.37f, FLT_MAX, FLT_MIN,
                                 std::numeric_limits<float>::denorm_min()};
    // The stride is 2^16 + 1, so step k has k in both its upper and lower 16 bits. That makes
    // 65,536 patterns, which cover both signs and every exponent. The counter needs 64 bits to get
    // past 2^32 and end the loop.
    for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 65'537) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Infinities and NaN are left out, as JSON has no number for them.
        if (std::isfinite(value)) values.push_back(value);
    }
    std::string text;
    {
        // The writer's scope closes before the text is parsed.
        JsonWriter w(text);
        w.BeginArray();
        for (const float value : values) w.Float(value);
        w.EndArray();
    }
    const nlohmann::json array = Parsed(text);
    // Stops the test on a wrong count, because the loop below indexes both lists together.
    ASSERT_EQ(array.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto back = JsonReader::ToFloat(array[i]);
        ASSERT_TRUE(back);
        ASSERT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(values[i])) << array[i].dump();
    }
}

TEST(JsonReaderTest, ReadsBackARecordTheWriterWrote) {
    std::string text;
    {
        JsonWriter w(text);
        w.BeginObject();
        w.Key("Gold");
        // A double cannot hold this value and would round it up to 2^63, so it shows that integers
        // keep their full precision.
        w.Int(INT64_MAXIMUM);
        w.Key("RebornCount");
        w.Int(-1);
        w.Key("TotalImprovement");
        w.BeginObject();
        w.Key("goldMultipleEnabled");
        w.Bool(true);
        w.Key("spawnTime");
        w.Float(7.0f);
        w.EndObject();
        w.Key("ItemProfiles");
        w.BeginArray();
        w.BeginObject();
        w.Key("Level");
        w.Int(3);
        w.Key("NextActivateTime");
        // Quotes and a line break need escaping, and the Korean word checks that text beyond ASCII
        // survives.
        w.String("1/1/0001 00:00:00 \"UTC\"\n영웅");
        w.EndObject();
        w.EndArray();
        w.EndObject();
    }
    const nlohmann::json record = Parsed(text);
    EXPECT_EQ(JsonReader::GetInt(record, "Gold", 0), INT64_MAXIMUM);
    EXPECT_EQ(JsonReader::GetInt(record, "RebornCount", 0), -1);
    const nlohmann::json* improvement = JsonReader::Find(record, "TotalImprovement");
    ASSERT_TRUE(improvement);
    EXPECT_TRUE(JsonReader::GetBool(*improvement, "goldMultipleEnabled", false));
    EXPECT_EQ(JsonReader::GetFloat(*improvement, "spawnTime", 0.0f), 7.0f);
    const nlohmann::json* items = JsonReader::Find(record, "ItemProfiles");
    // The order matters: the pointer is tested before it is used, and the size before item 0 is
    // read below.
    ASSERT_TRUE(items && items->is_array() && items->size() == 1);
    EXPECT_EQ(JsonReader::GetInt((*items)[0], "Level", 0), 3);
    EXPECT_EQ(JsonReader::GetString((*items)[0], "NextActivateTime", ""), "1/1/0001 00:00:00 \"UTC\"\n영웅");
}

TEST(JsonReaderTest, MissingOrMistypedFieldsGiveTheFallback) {
    const nlohmann::json record = Parsed(R"({"Gold":"lots","Found":1,"Name":5,"Rate":null,"Nested":{"Gem":3}})");
    EXPECT_EQ(JsonReader::GetInt(record, "Gold", 2000), 2000);
    // "Gem" exists only inside "Nested", so the fallback comes back instead of 3.
    EXPECT_EQ(JsonReader::GetInt(record, "Gem", 10), 10) << "fields are looked up on this level only";
    // Asked with both fallbacks, because a 1 converted to true would look right in this line
    // alone.
    EXPECT_TRUE(JsonReader::GetBool(record, "Found", true));
    EXPECT_FALSE(JsonReader::GetBool(record, "Found", false));
    EXPECT_EQ(JsonReader::GetString(record, "Name", "none"), "none");
    EXPECT_EQ(JsonReader::GetFloat(record, "Rate", 0.5f), 0.5f);
    EXPECT_EQ(JsonReader::Find(record, "Absent"), nullptr);
    // A document that is not an object has no fields, so an array or a bare number also gives the
    // fallback.
    EXPECT_EQ(JsonReader::GetInt(Parsed("[1,2]"), "Gold", 7), 7);
    EXPECT_EQ(JsonReader::GetInt(Parsed("3"), "Gold", 7), 7);
}

}  // namespace
}  // namespace engine
