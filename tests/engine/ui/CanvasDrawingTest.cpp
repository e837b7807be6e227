/*
 * Checks what the interface puts on the screen by drawing frames and reading the pixels back. A
 * test places elements by screen rectangle, calls Frame, then samples single pixels or counts
 * those in a region; a changed member shows in the readings after the next Frame. Screen
 * coordinates start at the top left of a 720 by 1280 frame with y running down, whereas
 * RectTransform anchors have y = 1 at the top.
 */
#include "engine/graphics/CanvasPainter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/graphics/HeadlessFrame.h"

namespace engine::testing {
namespace {

// Color32 is for pixels read back, Color for tints. Channels are either empty or full, so
// converting between the two leaves no rounding and pixels can be compared exactly.
constexpr Color32 RED32{255, 0, 0}, GREEN32{0, 255, 0}, BLUE32{0, 0, 255}, WHITE32{255, 255, 255};
constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

using CanvasDrawingTest = HeadlessFrame;

TEST_F(CanvasDrawingTest, InterfaceDrawsOverTheWorldAndCanvasesBySortingOrder) {
    GameObject& world = scene->CreateObject("World");
    auto& sprite = world.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Whole(renderer->CreateTexture(PixelCanvas(100, 100, RED32), TextureFilter::Nearest));
    // Far above both canvases' orders, to show that a sprite's order does not lift it over the
    // interface.
    sprite.sortingOrder = 1000;

    Canvas& top = MakeCanvas(5, "Top");
    Canvas& bottom = MakeCanvas(-1, "Bottom");  // made later, drawn first
    MakeImage(bottom.transform(), {300, 600, 60, 60}, GREEN);
    MakeImage(top.transform(), {340, 600, 60, 60}, BLUE);
    // Green spans x 300 to 360 and blue 340 to 400, both y 600 to 660. So (330, 640) is green
    // alone, (350, 640) lies in the overlap, and (320, 680) is below both.
    Frame();
    EXPECT_EQ(Pixel(320, 680), RED32) << "the world under the interface shows where nothing covers it";
    EXPECT_EQ(Pixel(330, 640), GREEN32);
    EXPECT_EQ(Pixel(350, 640), BLUE32);

    top.sortingOrder = -5;
    Frame();
    EXPECT_EQ(Pixel(350, 640), GREEN32);
}

TEST_F(CanvasDrawingTest, LaterSiblingsAndChildrenDrawOnTop) {
    Canvas& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas.transform(), {100, 100, 200, 200}, RED);
    MakeImage(canvas.transform(), {150, 100, 200, 200}, GREEN);
    // A child of the first panel is drawn with it, under the later sibling.
    MakeImage(panel.transform(), {100, 250, 300, 20}, BLUE);
    // The blue strip spans x 100 to 400, y 250 to 270. At x = 120 it covers its parent, at 200 the
    // green sibling covers it, and at 370 it shows outside both panels, since a plain parent does
    // not clip.
    Frame();
    EXPECT_EQ(Pixel(120, 150), RED32);
    EXPECT_EQ(Pixel(200, 150), GREEN32);
    EXPECT_EQ(Pixel(120, 260), BLUE32);
    EXPECT_EQ(Pixel(200, 260), GREEN32);
    EXPECT_EQ(Pixel(370, 260), BLUE32);
}

TEST_F(CanvasDrawingTest, HiddenPanelAndDisabledGraphicsDrawNothing) {
    Canvas& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas.transform(), {100, 100, 300, 300}, RED);
    MakeImage(panel.transform(), {150, 150, 50, 50}, GREEN);
    Image& loose = MakeImage(canvas.transform(), {500, 100, 50, 50}, BLUE);
    // Two ways to hide: deactivating the object takes the green child along, while disabling the
    // component stops that one graphic.
    panel.gameObject().SetActive(false);
    loose.SetEnabled(false);
    Frame();
    EXPECT_EQ(Painted({0, 0, 720, 1280}), 0);

    // The panel is active again, so now it is the inactive canvas that keeps it from being drawn.
    panel.gameObject().SetActive(true);
    canvas.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Painted({0, 0, 720, 1280}), 0);
}

TEST_F(CanvasDrawingTest, FillAmountFillsItsShare) {
    Canvas& canvas = MakeCanvas();
    const Rect box{100, 100, 200, 100};
    Image& bar = MakeImage(canvas.transform(), box, WHITE32.ToColor());
    bar.type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        Vector2 inside, outside;
    };
    // The box is 200 by 100 with its middle at (200, 150), so half a fill paints about 10000
    // pixels. The straight fills are sampled 10 pixels either side of the middle line: one point
    // must be painted, the other empty.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {190, 150}, {210, 150}},
        {Image::FillMethod::Horizontal, 1, {210, 150}, {190, 150}},
        {Image::FillMethod::Vertical, 0, {150, 160}, {150, 140}},  // from the bottom
        {Image::FillMethod::Vertical, 1, {150, 140}, {150, 160}},
        {Image::FillMethod::Radial360, 0, {250, 150}, {150, 150}},  // clockwise from the top: the right half
    };
    for (const Case& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.SetFillAmount(0.5f);
        Frame();
        const int painted = Painted(box);
        EXPECT_NEAR(painted, 10000, 250) << int(c.method) << "/" << c.origin;
        EXPECT_EQ(Pixel(int(c.inside.x), int(c.inside.y)), WHITE32) << int(c.method) << "/" << c.origin;
        EXPECT_TRUE(IsBackground(int(c.outside.x), int(c.outside.y))) << int(c.method) << "/" << c.origin;
    }

    bar.fillMethod = Image::FillMethod::Radial360;
    // A quarter turn clockwise from the top fills the upper right quarter, x 200 to 300 and y 100
    // to 150, which is 5000 pixels.
    bar.SetFillAmount(0.25f);
    Frame();
    EXPECT_NEAR(Painted(box), 5000, 250) << "a quarter turn reaches the right edge's middle";
    EXPECT_EQ(Pixel(260, 120), WHITE32);
    EXPECT_TRUE(IsBackground(260, 180));
    bar.SetFillAmount(0);
    Frame();
    EXPECT_EQ(Painted(box), 0);
}

TEST_F(CanvasDrawingTest, TexturedFillsShowTheMatchingPartOfTheSprite) {
    PixelCanvas halves(20, 10, RED32);
    halves.FillRect({10, 0, 10, 10}, BLUE32);
    Canvas& canvas = MakeCanvas();
    Image& bar = MakeImage(canvas.transform(), {100, 100, 200, 100}, Color::White());
    bar.sprite = Sprite::Whole(renderer->CreateTexture(halves, TextureFilter::Nearest));
    bar.type = Image::Type::Filled;
    bar.fillOrigin = 1;  // from the right
    // A quarter of 200 is 50, so x 250 to 300 is drawn. Pixel 280 falls on column 18 of the
    // sprite's 20, in its blue half.
    bar.SetFillAmount(0.25f);
    Frame();
    EXPECT_EQ(Pixel(280, 150), BLUE32);
    EXPECT_TRUE(IsBackground(240, 150));

    bar.fillMethod = Image::FillMethod::Radial360;
    bar.fillOrigin = 0;
    bar.SetFillAmount(0.75f);
    Frame();
    EXPECT_EQ(Pixel(280, 180), BLUE32);
    EXPECT_EQ(Pixel(120, 180), RED32);
    EXPECT_TRUE(IsBackground(120, 120)) << "the last quarter, top left, is still empty";
}

TEST_F(CanvasDrawingTest, KoreanAndEnglishLabelsPutGlyphsOnTheFrame) {
    ASSERT_NE(drawing->text(), nullptr) << "a Hangul font is installed (fonts-nanum)";
    Canvas& canvas = MakeCanvas();
    auto& korean = MakeElement(canvas.transform(), {40, 100, 640, 80}).AddComponent<Label>();
    korean.SetText("용사 합치기");
    korean.fontSize = 48;
    auto& english = MakeElement(canvas.transform(), {40, 300, 640, 80}).AddComponent<Label>();
    english.SetText("Herofold");
    english.fontSize = 48;
    english.color = GREEN;
    Frame();
    // Glyph coverage depends on the font, so the counts are low bounds, far under the 51200 pixels
    // of each box.
    EXPECT_GT(CountColour({40, 100, 640, 80}, WHITE32), 300);
    EXPECT_GT(CountColour({40, 300, 640, 80}, GREEN32), 300);
    EXPECT_EQ(Painted({0, 200, 720, 80}), 0) << "nothing between the two boxes";
}

TEST_F(CanvasDrawingTest, LabelAlignmentOutlineAndRichColours) {
    ASSERT_NE(drawing->text(), nullptr);
    Canvas& canvas = MakeCanvas();
    auto& label = MakeElement(canvas.transform(), {0, 100, 720, 100}).AddComponent<Label>();
    label.SetText("<color=#ff0000>RED</color> white");
    label.fontSize = 40;
    label.alignment = TextAnchor::MiddleLeft;
    Frame();
    EXPECT_GT(CountColour({0, 100, 200, 100}, RED32), 50);
    EXPECT_EQ(Painted({500, 100, 220, 100}), 0) << "left-aligned text leaves the right side empty";

    label.alignment = TextAnchor::MiddleRight;
    Frame();
    EXPECT_EQ(Painted({0, 100, 200, 100}), 0);
    EXPECT_GT(Painted({500, 100, 220, 100}), 50);

    // With tags off the red word has to disappear, because the markup becomes ordinary text in the
    // label's own colour.
    label.richText = false;
    label.outlineWidth = 3;
    label.outlineColor = BLUE;
    Frame();
    EXPECT_EQ(CountColour({0, 100, 720, 100}, RED32), 0) << "tags shown as written, in the label's colour";
    EXPECT_GT(CountColour({0, 100, 720, 100}, BLUE32), 200) << "the outline";
}

TEST_F(CanvasDrawingTest, UnchangedLabelsAreNotRenderedAgain) {
    // Must stop the test on failure, because the lines below call through this pointer.
    ASSERT_NE(drawing->text(), nullptr);
    Canvas& canvas = MakeCanvas();
    auto& label = MakeElement(canvas.transform(), {0, 100, 720, 100}).AddComponent<Label>();
    label.SetText("1,234 gold");
    Frame();
    // Taken after the first frame, which has to lay out and render the text; from here on the
    // counters should stand still.
    const size_t rendered = drawing->text()->Stats().textsRendered;
    const size_t built = drawing->text()->Stats().layoutsBuilt;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(drawing->text()->Stats().textsRendered, rendered);
    EXPECT_EQ(drawing->text()->Stats().layoutsBuilt, built);

    label.color = Color(1, 1, 1, 0.5f);  // a fade needs nothing new
    Frame();
    EXPECT_EQ(drawing->text()->Stats().textsRendered, rendered);

    // One changed character is enough to need a new rendering.
    label.SetText("1,235 gold");
    Frame();
    EXPECT_GT(drawing->text()->Stats().textsRendered, rendered);
}

TEST_F(CanvasDrawingTest, ScrollViewClipsItsContentAndScrolls) {
    Canvas& canvas = MakeCanvas();
    GameObject& view = MakeElement(canvas.transform(), {100, 200, 300, 300}, "View");
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = scene->CreateObject("Content", &view.transform());
    auto& contentRect = content.AddComponent<RectTransform>();
    // Stretches the content along the view's top edge with its pivot there, so it grows downward
    // and a larger anchoredPosition.y moves it up. The zero sizeDelta gives it the view's width;
    // the layout group sets the height.
    contentRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    contentRect.sizeDelta = {0, 0};
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.fitContentHeight = true;
    const Color rows[] = {RED, GREEN, BLUE, RED, GREEN, BLUE};
    for (const Color& colour : rows) {
        auto& row = scene->CreateObject("Row", &content.transform()).AddComponent<RectTransform>();
        row.sizeDelta = {0, 100};
        row.gameObject().AddComponent<Image>().color = colour;
    }
    scroll.content = &contentRect;
    // Six rows make 600, less the 300 of the view leaves 300 to scroll. The view spans y 200 to
    // 500, so the fourth row would start right at its lower edge.
    Frame();
    EXPECT_EQ(Pixel(200, 250), RED32);
    EXPECT_EQ(Pixel(200, 350), GREEN32);
    EXPECT_EQ(Pixel(200, 450), BLUE32);
    EXPECT_TRUE(IsBackground(200, 550)) << "rows below the view are clipped";
    EXPECT_TRUE(IsBackground(200, 199));
    EXPECT_FLOAT_EQ(scroll.ScrollableHeight(), 300);

    // Position 0 is the bottom: the content moves up by 300 and rows four to six take the places
    // of one to three, in the same colours. Row three would now lie at y 100 to 200.
    scroll.SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_EQ(Pixel(200, 250), RED32) << "the fourth row";
    EXPECT_EQ(Pixel(200, 450), BLUE32);
    EXPECT_TRUE(IsBackground(200, 150)) << "rows above the view are clipped";
    EXPECT_TRUE(IsBackground(200, 520));
}

TEST_F(CanvasDrawingTest, PressedButtonLooksDarkerAndSmallerAndDisabledLooksGrey) {
    Canvas& canvas = MakeCanvas();
    Image& face = MakeImage(canvas.transform(), {200, 200, 200, 100}, RED);
    auto& button = face.gameObject().AddComponent<Button>();
    Frame();
    // Two pixels inside the left edge, so even a slight shrink about the centre uncovers the
    // background here.
    EXPECT_EQ(Pixel(202, 250), RED32);

    pointer->PointerDown({300, 250});
    Frame();
    const Color32 held = Pixel(300, 250);
    EXPECT_LT(held.r, 230);
    EXPECT_GT(held.r, 150);
    EXPECT_TRUE(IsBackground(202, 250)) << "scaled down about its centre";
    pointer->PointerUp({300, 250});
    Frame();
    EXPECT_EQ(Pixel(202, 250), RED32);

    button.interactable = false;
    Frame();
    const Color32 greyed = Pixel(300, 250);
    // Pure red would differ by 255 between these channels; a small gap means the colour has been
    // drained.
    EXPECT_LT(std::abs(int(greyed.r) - int(greyed.g)), 60) << "mostly grey";
}

}  // namespace
}  // namespace engine::testing
