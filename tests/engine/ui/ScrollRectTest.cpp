/*
 * Tests the scrolling arithmetic and motion of ScrollRect without drawing or a pointer. Build
 * makes a view with content and rows; a test then sets a position, scrolls or drags, lets engine
 * frames pass, and reads the content's offset. Offset 0 shows the top, and the largest offset is
 * the content height less the view's 300.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 300-high view over content of a given height, anchored at the view's top.
class ScrollRectTest : public testing::Test {
protected:
    // Has to run first in a test, since the pointers below are null until then. Ten rows are made
    // whatever the height; the scroll range follows the content's own sizeDelta.
    void Build(float contentHeight) {
        GameObject& view = engine.scene().CreateObject("View");
        auto& viewRect = view.AddComponent<RectTransform>();
        viewRect.Place({0.5f, 0.5f}, {300, 300});
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& box = engine.scene().CreateObject("Content", &view.transform());
        content = &box.AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
        content->sizeDelta = {0, contentHeight};
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            auto& row = engine.scene().CreateObject("Row", &box.transform()).AddComponent<RectTransform>();
            row.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
            row.sizeDelta = {0, 100};
            // Negative y leads down from the top: row i spans 100 * i to 100 * (i + 1) of the
            // content.
            row.anchoredPosition = {0, -100.0f * float(i)};
            rows.push_back(&row);
        }
    }
    float Offset() const { return content->anchoredPosition.y; }
    // A drag of the pointer by dy screen pixels in `frames` frames, then the release.
    void DragBy(float dy, int frames) {
        scroll->BeginDrag();
        for (int i = 0; i < frames; ++i) {
            // A frame passes after each share, so the motion is spread over time and the release
            // has a speed to carry on from.
            scroll->Drag({0, dy / float(frames)});
            engine.RunFrames(1);
        }
        scroll->EndDrag();
    }

    Engine engine;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottom) {
    Build(1000);
    EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), 700);
    // Position 1 is the top, so 0.25 gives 700 * (1 - 0.25) = 525.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Offset(), 525);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    // Out of range: taken as 1, the top.
    scroll->SetVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotScroll) {
    // 200 of content in a view of 300 gives a range of 0, not -100, and the position reads 1
    // though there is nothing to divide by.
    Build(200);
    EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->Scroll(-3);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollRectTest, ScrollToCentresTheChildWithinTheEnds) {
    Build(1000);
    scroll->ScrollTo(*rows[5]);  // rows[5] spans 500..600 of the content: centre 550, minus half the view
    EXPECT_FLOAT_EQ(Offset(), 400);
    // Centre 950 less 150 would be 800, past the limit of 700. For rows[0] the sum is 50 - 150 =
    // -100, held at 0.
    scroll->ScrollTo(*rows[9]);
    EXPECT_FLOAT_EQ(Offset(), 700) << "the last row cannot come to the middle";
    scroll->ScrollTo(*rows[0]);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollRectTest, DragPastAnEndStretchesAndSpringsBack) {
    Build(1000);
    DragBy(200, 4);  // pulling down at the top
    EXPECT_LT(Offset(), 0);
    EXPECT_GT(Offset(), -200) << "the stretch gives less than the finger moved";
    engine.Step(1);
    EXPECT_NEAR(Offset(), 0, 0.01);

    scroll->elastic = false;
    DragBy(200, 4);
    EXPECT_NEAR(Offset(), 0, 0.01);
}

TEST_F(ScrollRectTest, ReleasedDragGlidesSlowsAndStopsAtTheEnd) {
    Build(1000);
    DragBy(-120, 4);  // flick upward: 30 pixels a frame
    const float released = Offset();
    EXPECT_NEAR(released, 120, 0.01);
    engine.RunFrames(1);
    EXPECT_GT(Offset(), released) << "glides on";
    // Long enough for the glide to die out; the further second below then shows that nothing
    // creeps on.
    engine.Step(6);
    const float settled = Offset();
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    engine.Step(1);
    EXPECT_FLOAT_EQ(Offset(), settled);
    EXPECT_LE(settled, 700);

    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(1);
    DragBy(-120, 4);
    engine.Step(1);
    EXPECT_NEAR(Offset(), 120, 0.01);
}

TEST_F(ScrollRectTest, FastFlickNearTheBottomComesToRestAtTheEnd) {
    Build(1000);
    // Offset 700 * 0.95 = 665 leaves 35 pixels, so a drag of 300 overshoots and has to come back
    // to 700.
    scroll->SetVerticalNormalizedPosition(0.05f);
    DragBy(-300, 3);
    engine.Step(3);
    EXPECT_NEAR(Offset(), 700, 0.01);
}

}  // namespace
}  // namespace engine
