/*
 * Builds layouts from short texts and checks their geometry: how many lines there are, where the
 * runs lie and which font size was chosen. The tests share one Hangul font, opened before the
 * first test and deleted after the last. Build lays a text out in a box; Lines and Words turn the
 * runs back into text that can be compared with the input, and ExpectWithin holds the runs to a
 * width. Run positions are relative to the box, with y growing downwards.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/text/Font.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // release() hands ownership to the static pointer, so TearDownTestSuite has to delete the
    // font. A null result is stored as it is and reported by SetUp.
    static void SetUpTestSuite() { font = Font::OpenHangul().release(); }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    // A fatal failure in SetUp keeps the test's body from running, so Build can dereference font
    // without a check of its own.
    void SetUp() override { ASSERT_NE(font, nullptr) << "no Hangul font installed"; }

    static TextLayout Build(std::string_view text, Vector2 box, TextStyle style = {}) {
        return TextLayout::Build(*font, text, style, box);
    }

    // The text of each line, runs of one line joined.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        float lastY = -1e9f;
        for (const TextRun& run : layout.runs) {
            // A run whose top is more than one unit below the line's first run opens a new line:
            // tops of 0, 0 and 38 give two lines. This suits texts of one size, since a smaller
            // run on the same baseline has a lower top.
            if (lines.empty() || run.rect.y > lastY + 1) {
                lines.emplace_back();
                lastY = run.rect.y;
            }
            lines.back() += run.text;
        }
        return lines;
    }

    static std::vector<std::string> Words(const std::string& text) {
        // Extraction skips whitespace of any length, so a space dropped at a line break makes no
        // difference to the list of words.
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        return words;
    }

    static void ExpectWithin(const TextLayout& layout, float width) {
        for (const TextRun& run : layout.runs) {
            EXPECT_GE(run.rect.x, 0) << run.text;
            // Half a unit of slack allows for fractional positions.
            EXPECT_LE(run.rect.x + run.rect.width, width + 0.5f) << run.text;
        }
    }

    static inline Font* font = nullptr;
};

TEST_F(TextLayoutTest, WrapsLongLinesAtSpacesWithinTheWidth) {
    const std::vector<std::string> texts = {
        "The quick brown fox jumps over the lazy dog and merges two heroes into a stronger one",
        "용사를 합치면 더 강한 용사가 됩니다. 같은 숫자의 용사를 끌어서 겹쳐 보세요",
    };
    for (const std::string& text : texts) {
        const TextLayout layout = Build(text, {300, 0});
        EXPECT_GE(layout.lineCount, 3) << text;
        ExpectWithin(layout, 300);
        EXPECT_LE(layout.size.x, 300.5f);
        // Breaks fall between words: every word survives whole, in order.
        std::vector<std::string> words;
        for (const std::string& line : Lines(layout)) {
            EXPECT_EQ(line.front() == ' ' || line.back() == ' ', false) << "'" << line << "'";
            for (const auto& word : Words(line)) words.push_back(word);
        }
        // Words are compared rather than the joined text because lines neither start nor end with
        // the space they were broken at.
        EXPECT_EQ(words, Words(text));
    }
}

TEST_F(TextLayoutTest, BreaksWordsWiderThanTheLineBetweenCharacters) {
    // Neither text contains a space, so the lines joined without a separator must give back
    // exactly the input.
    const std::vector<std::string> texts = {"용사합치기용사합치기용사합치기용사합치기용사합치기",
                                            "Supercalifragilisticexpialidocious"};
    for (const std::string& text : texts) {
        const TextLayout layout = Build(text, {200, 0});
        EXPECT_GE(layout.lineCount, 2) << text;
        ExpectWithin(layout, 200);
        std::string joined;
        for (const auto& line : Lines(layout)) joined += line;
        EXPECT_EQ(joined, text) << "nothing lost or split inside a character";
    }
}

TEST_F(TextLayoutTest, WithoutWrapOrWidthAllStaysOnOneLine) {
    TextStyle noWrap;
    noWrap.wrap = false;
    // The text is far wider than 100, but with wrapping off it runs past the box instead of
    // breaking.
    EXPECT_EQ(Build("one two three four five six seven", {100, 0}, noWrap).lineCount, 1);
    // A width of zero means no bound: the line grows past 300 and still counts as fitting.
    const TextLayout unbounded = Build("one two three four five six seven", {0, 0});
    EXPECT_EQ(unbounded.lineCount, 1);
    EXPECT_GT(unbounded.size.x, 300);
    EXPECT_TRUE(unbounded.fits);
}

TEST_F(TextLayoutTest, LineBreaksInTheTextStartNewLines) {
    // The pair \r\n counts as one break, so the lines are A, B, an empty one and C. The empty line
    // has no run, which leaves three runs on four lines.
    const TextLayout layout = Build("A\nB\r\n\nC", {0, 0});
    EXPECT_EQ(layout.lineCount, 4);
    ASSERT_EQ(layout.runs.size(), 3u);
    // 32 is the size of a default TextStyle, which this layout uses.
    const float lineSkip = float(font->LineSkip(32));
    EXPECT_NEAR(layout.runs[1].rect.y - layout.runs[0].rect.y, lineSkip, 1);
    EXPECT_NEAR(layout.runs[2].rect.y - layout.runs[1].rect.y, 2 * lineSkip, 1) << "the empty line keeps its height";
    EXPECT_NEAR(layout.size.y, 4 * lineSkip, 1);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const Vector2 box{400, 200};
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    for (Case test : {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Center, VerticalAlign::Middle},
                      Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        TextStyle style;
        style.horizontal = test.horizontal;
        style.vertical = test.vertical;
        const TextLayout layout = Build("Gold", box, style);
        ASSERT_EQ(layout.runs.size(), 1u);
        const Rect r = layout.runs[0].rect;
        // Positions follow from the space left over: in the 400-wide box a run 100 wide starts at
        // 0, 150 or 300. Vertically the height of the whole layout counts, not that of the run.
        const float expectedX = test.horizontal == HorizontalAlign::Left     ? 0
                                : test.horizontal == HorizontalAlign::Center ? (box.x - r.width) / 2
                                                                             : box.x - r.width;
        const float expectedY = test.vertical == VerticalAlign::Top      ? 0
                                : test.vertical == VerticalAlign::Middle ? (box.y - layout.size.y) / 2
                                                                         : box.y - layout.size.y;
        EXPECT_NEAR(r.x, expectedX, 1);
        EXPECT_NEAR(r.y, expectedY, 1);
    }
}

TEST_F(TextLayoutTest, RunsCarryTheLookOfTheirTagsOnOneBaseline) {
    TextStyle style;
    style.color = Color(0.5f, 0.5f, 0.5f);
    const TextLayout layout = Build("<size=16>small</size><color=red>BIG</color><i>slant</i>", {0, 0}, style);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].size, 16);
    EXPECT_EQ(layout.runs[0].color, style.color);
    EXPECT_EQ(layout.runs[1].size, 32);
    EXPECT_EQ(layout.runs[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(layout.runs[2].fontStyle, Font::ITALIC);
    // Top plus ascent is the baseline. The 16-pixel run has the smaller ascent, so its top must
    // lie lower by the difference.
    EXPECT_NEAR(layout.runs[0].rect.y + font->Ascent(16), layout.runs[1].rect.y + font->Ascent(32), 1);
    EXPECT_NEAR(layout.runs[1].rect.x, layout.runs[0].rect.xMax(), 1) << "runs follow each other";

    // With rich text off, tags are ordinary characters and no longer split the text into runs.
    style.richText = false;
    const TextLayout plain = Build("<i>x</i>", {0, 0}, style);
    ASSERT_EQ(plain.runs.size(), 1u);
    EXPECT_EQ(plain.runs[0].text, "<i>x</i>");
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextStyle style;
    style.size = 40;
    style.bestFitMinSize = 10;
    const std::string text = "<size=40>합치기</size> merge heroes to make stronger ones";
    const TextLayout fitted = Build(text, {240, 80}, style);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 40);
    EXPECT_GE(fitted.fontSize, 10);
    EXPECT_LE(fitted.size.y, 80.5f);
    // A minimum of 0 turns shrinking off: the text stays too large for a box in which a smaller
    // size was just shown to fit.
    EXPECT_FALSE(Build(text, {240, 80}, [&] { auto s = style; s.bestFitMinSize = 0; return s; }()).fits);
    // It is the largest that fits: from one size larger up, none does.
    TextStyle larger = style;
    // If 20 had been chosen, this would allow only 21 to 40. A fit in that range would mean that
    // the search had stopped too low.
    larger.bestFitMinSize = fitted.fontSize + 1;
    EXPECT_FALSE(Build(text, {240, 80}, larger).fits);

    // When even the minimum is too large, the layout is still built at that minimum and says so
    // through fits.
    const TextLayout hopeless = Build(text, {20, 10}, style);
    EXPECT_FALSE(hopeless.fits);
    EXPECT_EQ(hopeless.fontSize, 10);
    EXPECT_EQ(Build("ok", {240, 80}, style).fontSize, 40) << "a text that fits keeps its size";
}

TEST_F(TextLayoutTest, EmptyTextHasNoRunsAndNoSize) {
    const TextLayout layout = Build("", {100, 100});
    EXPECT_TRUE(layout.runs.empty());
    EXPECT_EQ(layout.size, Vector2(0, 0));
    // An empty text has no line at all, unlike an empty line between two breaks, which is counted.
    EXPECT_EQ(layout.lineCount, 0);
}

}  // namespace
}  // namespace engine
