/*
 * Checks the exact text JsonWriter leaves in the string it is given. Calls follow the order of the
 * document: a Begin, then keys each followed by their value, then the matching End, while the
 * commas and quotes come from the writer. FloatText and StringText write one bare value into a
 * fresh string, so that the tables can compare values one by one; the other tests build whole
 * objects and arrays with a single writer. The last test looks at the buffer itself, whose old
 * text must go while its memory stays.
 */
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

std::string FloatText(float value) {
    std::string out;
    JsonWriter(out).Float(value);
    return out;
}

std::string StringText(std::string_view value) {
    std::string out;
    JsonWriter(out).String(value);
    return out;
}

TEST(JsonWriterTest, WritesKeysInTheOrderGivenAtEveryLevel) {
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    // Gold comes before Alpha, and z before a, so a writer that sorted its keys would fail here.
    w.Key("Gold");
    w.Int(2000);
    w.Key("Alpha");
    w.BeginObject();
    w.Key("z");
    w.Float(1.5f);
    w.Key("a");
    w.BeginArray();
    w.EndArray();
    w.EndObject();
    w.Key("UnitData");
    w.BeginArray();
    for (const bool found : {true, false}) {
        w.BeginObject();
        w.Key("Found");
        w.Bool(found);
        w.Key("Position");
        w.BeginObject();
        w.EndObject();
        w.EndObject();
    }
    // A bare number after two objects checks the comma between elements of different kinds in one
    // array.
    w.Int(-3);
    w.EndArray();
    w.Key("Name");
    w.String("x");
    w.EndObject();
    EXPECT_EQ(out, R"({"Gold":2000,"Alpha":{"z":1.5,"a":[]},)"
                   R"("UnitData":[{"Found":true,"Position":{}},{"Found":false,"Position":{}},-3],"Name":"x"})");
}

TEST(JsonWriterTest, FloatsTakeTheirShortestRoundTripForm) {
    // The expected text has the fewest digits that read back as the same float: 0.1f is stored as
    // about 0.100000001, yet 0.1 is enough to find it again. Whole numbers get no decimal point,
    // minus zero keeps its sign, and exponents have at least two digits.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.37f, "0.37"},         {7.0f, "7"},
        {0.0f, "0"},             {-0.0f, "-0"},
        {-1.5f, "-1.5"},         {1e-7f, "1e-07"},
        {3.4e38f, "3.4e+38"},    {0.1f, "0.1"},
        {100.0f, "100"},         {16777216.0f, "16777216"},
        {FLT_MAX, "3.4028235e+38"}, {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.text;
}

TEST(JsonWriterTest, NumbersThatJsonCannotHoldBecomeReadableOnes) {
    // NaN turns into 0, while the infinities are clamped to the largest finite float of the same
    // sign.
    EXPECT_EQ(FloatText(std::nanf("")), "0");
    EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "3.4028235e+38");
    EXPECT_EQ(FloatText(-std::numeric_limits<float>::infinity()), "-3.4028235e+38");
}

TEST(JsonWriterTest, IntsAreExactAcrossTheWhole64BitRange) {
    std::string out;
    JsonWriter w(out);
    w.BeginArray();
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so a detour
    // through floating point would show.
    for (const int64_t value : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t{0},
                                int64_t{-1}, int64_t{9007199254740993}}) {
        w.Int(value);
    }
    w.EndArray();
    EXPECT_EQ(out, "[-9223372036854775808,9223372036854775807,0,-1,9007199254740993]");
}

TEST(JsonWriterTest, StringsAreEscapedAndKeptValidUtf8) {
    // Each byte that fails to decode gets its own U+FFFD (EF BF BD): the two bytes EC 98 give two
    // of them, the surrogate ED A0 80 three. The view of the control characters states its length,
    // 3, because its last byte is a zero.
    const struct {
        std::string_view value;
        const char* text;
    } cases[] = {
        {"plain", R"("plain")"},
        {"", R"("")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string_view("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
        {"\x7f", "\"\x7f\""},
        {"영웅 é 😀", "\"영웅 é 😀\""},
        {"<color=#FF0000>Gold</color>", R"("<color=#FF0000>Gold</color>")"},
        {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
        {"cut \xEC\x98", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},         // a sequence without its end
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                 // overlong '/'
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a lone surrogate
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(StringText(c.value), c.text) << c.text;

    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Key("a\"b\n");
    w.Int(1);
    // This temporary string is gone at the end of the statement, so its text must not be needed
    // after Key returns.
    w.Key(std::string("made\tat run time"));
    w.Int(2);
    w.Key(std::string_view("plain"));
    w.Int(3);
    w.EndObject();
    EXPECT_EQ(out, R"({"a\"b\n":1,"made\tat run time":2,"plain":3})");
}

TEST(JsonWriterTest, ReplacesTheBufferTextAndReusesItsMemory) {
    // Old text far longer than the first record shows whether any of it survives.
    std::string buffer(100'000, '#');
    const auto writeRecord = [&buffer](int units) {
        JsonWriter w(buffer);
        w.BeginObject();
        w.Key("UnitData");
        w.BeginArray();
        for (int i = 0; i < units; ++i) {
            w.BeginObject();
            w.Key("RemainAttackTime");
            w.Float(0.25f * static_cast<float>(i));
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    };
    writeRecord(2);
    EXPECT_EQ(buffer, R"({"UnitData":[{"RemainAttackTime":0},{"RemainAttackTime":0.25}]})");

    writeRecord(500);
    const std::string large = buffer;
    // Taken after the first large record, so the three repeats are held to the memory that record
    // ended up in.
    const char* memory = buffer.data();
    for (int i = 0; i < 3; ++i) {
        writeRecord(500);
        EXPECT_EQ(buffer, large);
        EXPECT_EQ(buffer.data(), memory) << "writing the same record again must not reallocate";
    }
}

}  // namespace
}  // namespace engine
