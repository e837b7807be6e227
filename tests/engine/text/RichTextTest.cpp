/*
 * Holds tables of markup beside the spans RichText must make of it. Parse turns color, size, i and
 * b tags into styled spans and leaves whatever is not a well-formed pair in the text, Plain takes
 * no notice of tags, and ParseColor reads a colour value on its own. Span builds the expected
 * values, and whole lists are compared, so where the text is split and in what order matters as
 * much as its style.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A colour or size left empty means that no such tag encloses the text, which is not the same as a
// tag giving a default value.
TextSpan Span(std::string text, std::optional<Color> color = std::nullopt, std::optional<int> size = std::nullopt,
              bool italic = false, bool bold = false) {
    TextSpan span;
    span.text = std::move(text);
    span.color = color;
    span.size = size;
    span.italic = italic;
    span.bold = bold;
    return span;
}

const Color RED = Color::Hex(0xff0000);
const Color BLUE = Color::Hex(0x0000ff);

TEST(RichTextTest, ParsesTagsIntoSpans) {
    struct Case {
        std::string markup;
        std::vector<TextSpan> spans;
    };
    // An inner colour wins until it closes, then the outer one returns. Sizes are rounded, 20.6 to
    // 21, and cut to MAX_SIZE when too large. In #ff000080 the last two digits are the alpha, 0x80
    // = 128 of 255. Empty markup, and tags with nothing between them, give no span at all rather
    // than an empty one.
    const std::vector<Case> cases = {
        {"", {}},
        {"plain words", {Span("plain words")}},
        {"<color=red>12</color> gold", {Span("12", RED), Span(" gold")}},
        {"<color=#0000ff>x</color>", {Span("x", BLUE)}},
        {"<color=#ff000080>x</color>", {Span("x", RED.WithAlpha(128 / 255.0f))}},
        {"<COLOR=Red>x</Color>", {Span("x", RED)}},
        {"<color=\"red\">x</color>", {Span("x", RED)}},
        {"<size=16>a<i>b</i></size>c",
         {Span("a", std::nullopt, 16), Span("b", std::nullopt, 16, true), Span("c")}},
        {"<color=red>a<color=blue>b</color>c</color>", {Span("a", RED), Span("b", BLUE), Span("c", RED)}},
        {"<b>bold</b>", {Span("bold", std::nullopt, std::nullopt, false, true)}},
        {"<size=20.6>x</size>", {Span("x", std::nullopt, 21)}},
        {"<size=99999>x</size>", {Span("x", std::nullopt, RichText::MAX_SIZE)}},
        {"<i></i>", {}},
        // Tags crossing each other still each apply to what they enclose.
        {"<b><i>a</b>b</i>", {Span("a", std::nullopt, std::nullopt, true, true), Span("b", std::nullopt, std::nullopt, true)}},
        {"용사 <color=yellow>합치기</color>", {Span("용사 "), Span("합치기", Color::Hex(0xffff00))}},
    };
    for (const Case& test : cases) EXPECT_EQ(RichText::Parse(test.markup), test.spans) << test.markup;
}

TEST(RichTextTest, KeepsWhatIsNotAWellFormedTagAsText) {
    // A tag counts only together with its partner. In "<i><i>x</i>" the closing tag goes to the
    // nearer opening one and the first stays text; in "<i>x</i></i>" the second closing tag is
    // left over. A value that cannot be read turns the closing tag into text as well, all in one
    // span. Size 0 is refused, unlike a size too large, which is cut.
    const std::vector<std::pair<std::string, std::vector<TextSpan>>> cases = {
        {"<color=red>never closed", {Span("<color=red>never closed")}},
        {"closes nothing</color>", {Span("closes nothing</color>")}},
        {"<color=nosuch>x</color>", {Span("<color=nosuch>x</color>")}},
        {"<color=#12345>x</color>", {Span("<color=#12345>x</color>")}},
        {"<size=big>x</size>", {Span("<size=big>x</size>")}},
        {"<size=0>x</size>", {Span("<size=0>x</size>")}},
        {"<u>under</u>", {Span("<u>under</u>")}},
        {"a < b > c", {Span("a < b > c")}},
        {"<<i>x</i>", {Span("<"), Span("x", std::nullopt, std::nullopt, true)}},
        {"<i>x</i></i>", {Span("x", std::nullopt, std::nullopt, true), Span("</i>")}},
        {"<i><i>x</i>", {Span("<i>"), Span("x", std::nullopt, std::nullopt, true)}},
        {"ends with <", {Span("ends with <")}},
    };
    for (const auto& [markup, spans] : cases) EXPECT_EQ(RichText::Parse(markup), spans) << markup;
}

TEST(RichTextTest, PlainShowsTagsAsWritten) {
    EXPECT_EQ(RichText::Plain("<color=red>x</color>"), std::vector<TextSpan>{Span("<color=red>x</color>")});
    // Empty text gives an empty list, as Parse does, not a list with one empty span.
    EXPECT_TRUE(RichText::Plain("").empty());
}

TEST(RichTextTest, ParsesColourNamesAndHexForms) {
    // Three or four hex digits are each doubled: #f008 becomes ff, 00, 00 and alpha 0x88. Other
    // lengths, such as the seven digits of #ff00001, are refused. Names ignore case and quotes
    // around a value are dropped. "green" is the darker 0x008000, as in HTML, and "lime" the full
    // one. Alpha 0 is still a colour; only a value that cannot be read gives nullopt.
    const std::vector<std::pair<std::string, std::optional<Color>>> cases = {
        {"white", Color::Hex(0xffffff)},      {"black", Color::Hex(0x000000)},
        {"green", Color::Hex(0x008000)},      {"lime", Color::Hex(0x00ff00)},
        {"orange", Color::Hex(0xffa500)},     {"cyan", Color::Hex(0x00ffff)},
        {"magenta", Color::Hex(0xff00ff)},    {"purple", Color::Hex(0x800080)},
        {"grey", Color::Hex(0x808080)},       {"GRAY", Color::Hex(0x808080)},
        {"#FFFFFF", Color::Hex(0xffffff)},    {"#f00", RED},
        {"#f008", RED.WithAlpha(0x88 / 255.0f)}, {"'#0000ff'", BLUE},
        {"#ff000000", RED.WithAlpha(0)},      {"", std::nullopt},
        {"#", std::nullopt},                  {"#gg0000", std::nullopt},
        {"#ff00001", std::nullopt},           {"reddish", std::nullopt},
    };
    for (const auto& [value, colour] : cases) EXPECT_EQ(RichText::ParseColor(value), colour) << value;
}

}  // namespace
}  // namespace engine
