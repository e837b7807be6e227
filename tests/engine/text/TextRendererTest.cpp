/*
 * Draws texts with a headless renderer and judges the result by the pixels read back and by the
 * text renderer's counters. Each test starts with a fresh renderer, font and TextRenderer, so the
 * counters belong to that test alone. InkIn takes whatever is not black for ink, so tests that
 * draw again for a new pixel check first clear to black. The caching tests compare counters before
 * and after a draw, to tell a reused layout or texture from a newly made one.
 */
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class TextRendererTest : public testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::CreateHeadless();
        font = Font::OpenHangul();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(font, nullptr) << "no Hangul font installed";
        text = std::make_unique<TextRenderer>(*renderer, *font);
        // InkIn relies on this background.
        renderer->Clear(Color::Black());
    }

    // Pixels of the area that are not the black background, and how many of them are red.
    struct Ink {
        int pixels = 0;
        int reddish = 0;
    };
    Ink InkIn(Rect area) {
        Ink ink;
        for (int y = int(area.y); y < int(area.yMax()); ++y) {
            for (int x = int(area.x); x < int(area.xMax()); ++x) {
                const Color32 p = renderer->ReadPixel(x, y);
                if (p.r + p.g + p.b == 0) continue;
                ++ink.pixels;
                // A ratio rather than a fixed colour, so that dim, blended edges count too: (40,
                // 0, 0) is reddish and so is (200, 40, 40), but (200, 60, 60) is not, as 240
                // exceeds 200. White fails the test.
                ink.reddish += p.g * 4 <= p.r && p.b * 4 <= p.r;
            }
        }
        return ink;
    }

    // Members are destroyed in reverse order, so text, which was made from the other two, goes
    // before the font and the renderer.
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Font> font;
    std::unique_ptr<TextRenderer> text;
};

TEST_F(TextRendererTest, KoreanAndEnglishLabelsPutGlyphsInTheirBoxes) {
    const Rect korean{20, 100, 400, 60}, english{20, 300, 400, 60};
    text->DrawText("용사 합치기", {}, korean);
    text->DrawText("Merge heroes", {}, english);
    // A 32-pixel line of five syllables or a dozen letters inks a few hundred pixels.
    EXPECT_GT(InkIn(korean).pixels, 300);
    EXPECT_GT(InkIn(english).pixels, 300);
    // The boxes cover y from 100 to 160 and from 300 to 360; this strip runs from 170 to 290.
    EXPECT_EQ(InkIn({20, 170, 400, 120}).pixels, 0) << "nothing between the boxes";
}

TEST_F(TextRendererTest, RunsAreDrawnInTheirColour) {
    const Rect box{0, 0, 600, 60};
    text->DrawText("<color=red>빨강 red</color>", {}, box);
    const Ink ink = InkIn(box);
    EXPECT_GT(ink.pixels, 100);
    EXPECT_EQ(ink.reddish, ink.pixels) << "every inked pixel is red";

    renderer->Clear(Color::Black());
    TextEffects faded;
    // Zero alpha in the tint hides the text whatever its own colour.
    faded.tint = Color(1, 1, 1, 0);
    text->DrawText("invisible", {}, box, faded);
    EXPECT_EQ(InkIn(box).pixels, 0);
}

TEST_F(TextRendererTest, OutlineAndShadowDrawAroundTheText) {
    renderer->Clear(Color(0, 0, 0));
    const Rect box{100, 100, 400, 80};
    TextEffects outlined;
    outlined.outlineWidth = 3;
    outlined.outlineColor = Color(1, 0, 0);
    text->DrawText("I", {}, box, outlined);
    // Ten pixels more than the box on each side, so that an outline reaching past its edge is
    // counted as well.
    const Ink withOutline = InkIn({90, 90, 420, 100});
    EXPECT_GT(withOutline.reddish, 20);
    EXPECT_GT(withOutline.pixels, withOutline.reddish) << "the white glyph stays on top";

    renderer->Clear(Color(0, 0, 0));
    TextEffects shadowed;
    shadowed.shadowColor = Color(1, 0, 0);
    shadowed.shadowOffset = {0, 20};
    TextStyle style;
    text->DrawText("I", style, box, shadowed);
    // Gives the place of the glyph within the box; the box's corner is added below to get screen
    // coordinates.
    const TextLayout layout = text->Layout("I", style, {box.width, box.height});
    const Rect glyph = layout.runs.at(0).rect;
    // The shadow shows red below where the white glyph ends.
    EXPECT_GT(InkIn({box.x + glyph.x, box.y + glyph.yMax() + 1, glyph.width, 18}).reddish, 5);
}

TEST_F(TextRendererTest, UnchangedTextIsNeverRenderedAgain) {
    TextStyle style;
    const Rect box{0, 0, 300, 100};
    text->DrawText("Gold 1,234", style, box);
    const auto first = text->Stats();
    EXPECT_GT(first.textsRendered, 0u);
    EXPECT_EQ(first.layoutsBuilt, 1u);

    for (int frame = 0; frame < 5; ++frame) text->DrawText("Gold 1,234", style, box);
    const auto later = text->Stats();
    EXPECT_EQ(later.textsRendered, first.textsRendered);
    EXPECT_EQ(later.layoutsBuilt, 1u);
    EXPECT_EQ(later.layoutHits, 5u);
    // At least five, because one text may be made of several runs, each looked up by itself.
    EXPECT_GE(later.textureHits, 5u);

    // Another colour is a tint of the same white texture; only new text renders.
    style.color = Color(1, 1, 0);
    text->DrawText("Gold 1,234", style, box);
    EXPECT_EQ(text->Stats().textsRendered, first.textsRendered);
    text->DrawText("Gold 1,235", style, box);
    EXPECT_GT(text->Stats().textsRendered, first.textsRendered);

    // A layout kept by its owner draws from the same textures.
    const TextLayout kept = text->Layout("Gold 1,234", {}, {300, 100});
    // Counted after Layout, so that the comparison covers Draw alone.
    const size_t rendered = text->Stats().textsRendered;
    text->Draw(kept, {0, 200});
    EXPECT_EQ(text->Stats().textsRendered, rendered);
    EXPECT_GT(InkIn({0, 200, 300, 50}).pixels, 100);
}

// A counter that changes for hours leaves a run per value behind: the atlas keeps to its bound and
// still holds what is on screen.
TEST_F(TextRendererTest, ACounterThatKeepsChangingStaysWithinTheCacheBounds) {
    TextStyle big;
    big.size = 120;
    const Rect box{0, 0, 720, 200};
    for (int value = 0; value < 1500; ++value) {
        // Clear also starts a new frame for the atlas. Within one frame no page that was drawn
        // from is made over, so without this the old values could not be let go.
        renderer->Clear(Color::Black());
        // The value changes in every frame, so each pass needs a new run, while "Stage 1" below is
        // reused.
        text->DrawText("Gold " + std::to_string(1000000 + value * 7), big, box);
        text->DrawText("Stage 1", {}, {0, 300, 300, 100});
    }
    EXPECT_LE(text->Atlas().StoredPixels(), TextAtlas::MAX_PIXELS);
    EXPECT_EQ(text->Atlas().Pages(), TextAtlas::PAGES);
    EXPECT_GT(text->Stats().textureEvictions, 0u) << "the bound was reached";
    const size_t rendered = text->Stats().textsRendered;
    text->DrawText("Stage 1", {}, {0, 300, 300, 100});
    // The value of the loop's last pass, 1010493, which is therefore still on screen.
    text->DrawText("Gold " + std::to_string(1000000 + 1499 * 7), big, box);
    EXPECT_EQ(text->Stats().textsRendered, rendered) << "what is drawn every frame stays cached";
}

TEST_F(TextRendererTest, MeasureGivesThePreferredSize) {
    const Vector2 one = text->Measure("용사", {});
    const Vector2 two = text->Measure("용사 용사", {});
    EXPECT_GT(one.x, 0);
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_EQ(one.y, two.y);
    // Room for one word and two pixels more, so the second word has to wrap and the height
    // doubles.
    const Vector2 wrapped = text->Measure("용사 용사", {}, one.x + 2);
    EXPECT_NEAR(wrapped.y, 2 * one.y, 1);
    EXPECT_EQ(text->Measure("", {}), Vector2(0, 0));
}

}  // namespace
}  // namespace engine
