/*
 * Checks the software drawing of shapes, lines, gradients, outlines and pictures by reading single
 * pixels back. Each test starts from a fresh canvas, transparent unless a colour is given, and
 * probes points well inside and outside a shape, where the expected value is exact. Along curved
 * edges, where coverage is partial, the tests ask only for symmetry or for some pixels between
 * clear and solid.
 */
#include "engine/render/PixelCanvas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color32 RED{255, 0, 0};
constexpr Color32 BLUE{0, 0, 255};

TEST(PixelCanvasTest, BlendingKeepsStraightAlpha) {
    PixelCanvas canvas(2, 1);
    canvas.SetPixel(0, 0, BLUE);
    // Half red over solid blue: alpha 128 of 255 leaves 127 parts of blue, hence (128, 0, 127),
    // and the result stays opaque.
    canvas.BlendPixel(0, 0, RED.WithAlpha(128));
    canvas.BlendPixel(1, 0, RED.WithAlpha(128));
    EXPECT_EQ(canvas.GetPixel(0, 0), Color32(128, 0, 127, 255));
    // Over nothing the colour stays pure; only the alpha says it is half there.
    EXPECT_EQ(canvas.GetPixel(1, 0), RED.WithAlpha(128));
    // Outside the canvas reads are transparent and writes are ignored.
    canvas.SetPixel(5, 5, RED);
    EXPECT_EQ(canvas.GetPixel(5, 5), Color32());
    EXPECT_EQ(canvas.GetPixel(-1, 0), Color32());
}

TEST(PixelCanvasTest, ShapesAtWholePixelEdgesCoverWholePixels) {
    PixelCanvas canvas(8, 8);
    // Covers the pixels 2 to 4 each way, so 1 and 5 are the nearest ones that must stay untouched.
    canvas.FillRect({2, 2, 3, 3}, RED);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(canvas.GetPixel(i, 2), RED);
        EXPECT_EQ(canvas.GetPixel(2, i), RED);
    }
    EXPECT_EQ(canvas.GetPixel(1, 2).a, 0);
    EXPECT_EQ(canvas.GetPixel(5, 4).a, 0);
    EXPECT_EQ(canvas.GetPixel(4, 5).a, 0);
}

TEST(PixelCanvasTest, RoundedRectangleHasSoftRoundCornersAndFullEdges) {
    PixelCanvas canvas(40, 20);
    canvas.FillRoundedRect({0, 0, 40, 20}, 8, RED);
    EXPECT_EQ(canvas.GetPixel(0, 0).a, 0);    // cut corner
    EXPECT_EQ(canvas.GetPixel(20, 0).a, 255); // straight top edge
    EXPECT_EQ(canvas.GetPixel(0, 10).a, 255); // straight left edge
    EXPECT_EQ(canvas.GetPixel(20, 10), RED);
    int partial = 0;
    for (int y = 0; y < 8; ++y) {
        // Each comparison adds 0 or 1, counting the corner pixels that are neither clear nor
        // solid.
        for (int x = 0; x < 8; ++x) partial += canvas.GetPixel(x, y).a > 0 && canvas.GetPixel(x, y).a < 255;
    }
    EXPECT_GT(partial, 3) << "the corner arc is anti-aliased";
    // The same corner mirrored: the shape is symmetric.
    EXPECT_EQ(canvas.GetPixel(2, 2).a, canvas.GetPixel(37, 17).a);
}

TEST(PixelCanvasTest, StrokeStaysInsideTheShapeEdge) {
    PixelCanvas canvas(20, 20);
    canvas.StrokeRoundedRect({0, 0, 20, 20}, 4, 2, RED);
    EXPECT_EQ(canvas.GetPixel(10, 0), RED);
    EXPECT_EQ(canvas.GetPixel(10, 1), RED);
    EXPECT_EQ(canvas.GetPixel(10, 2).a, 0);
    EXPECT_EQ(canvas.GetPixel(10, 10).a, 0);

    PixelCanvas ring(21, 21);
    ring.StrokeCircle({10.5f, 10.5f}, 10, 3, BLUE);
    EXPECT_EQ(ring.GetPixel(10, 10).a, 0);
    // The centre of this pixel is 9 away from the ring's centre, well within a band from 7 to 10.
    EXPECT_EQ(ring.GetPixel(10, 1), BLUE);
}

TEST(PixelCanvasTest, VerticalGradientRunsTopToBottom) {
    PixelCanvas canvas(4, 100);
    canvas.FillRect({0, 0, 4, 100}, Paint::Vertical(RED, BLUE));
    EXPECT_GT(canvas.GetPixel(1, 0).r, 250);
    EXPECT_GT(canvas.GetPixel(1, 99).b, 250);
    const Color32 middle = canvas.GetPixel(1, 50);
    // Row 50 lies just past the middle of the 100 rows, so an even mix is expected with a small
    // tolerance for rounding.
    EXPECT_NEAR(middle.r, 127, 3);
    EXPECT_NEAR(middle.b, 127, 3);
}

TEST(PixelCanvasTest, RoundShapesLinesAndTrianglesCoverWhatTheyShould) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*draw)(PixelCanvas&);
        std::vector<std::pair<int, int>> inside, outside;
    };
    // The probes keep clear of soft edges. For the circle of radius 10, pixel (7, 16) has its
    // centre about 8.5 from the middle and is solid, while (8, 8) is about 10.6 away and empty.
    // The triangle comes in both windings, since the order of its corners must not matter.
    const std::vector<Case> cases = {
        {"circle", [](PixelCanvas& c) { c.FillCircle({16, 16}, 10, RED); }, {{16, 16}, {7, 16}, {16, 24}},
         {{4, 16}, {16, 28}, {8, 8}}},
        {"ellipse", [](PixelCanvas& c) { c.FillEllipse({0, 10, 32, 12}, RED); }, {{16, 16}, {2, 16}, {29, 16}},
         {{16, 8}, {16, 23}, {1, 11}}},
        {"line", [](PixelCanvas& c) { c.DrawLine({4, 4}, {28, 28}, 3, RED); }, {{4, 4}, {16, 16}, {27, 27}},
         {{16, 4}, {4, 28}, {30, 30}}},
        {"triangle", [](PixelCanvas& c) { c.FillTriangle({16, 2}, {30, 30}, {2, 30}, RED); },
         {{16, 20}, {16, 4}, {4, 29}}, {{2, 2}, {30, 2}, {16, 31}}},
        {"triangle wound the other way", [](PixelCanvas& c) { c.FillTriangle({16, 2}, {2, 30}, {30, 30}, RED); },
         {{16, 20}}, {{2, 2}}},
    };
    for (const Case& test : cases) {
        PixelCanvas canvas(32, 32);
        test.draw(canvas);
        for (auto [x, y] : test.inside) EXPECT_EQ(canvas.GetPixel(x, y).a, 255) << test.name << " " << x << "," << y;
        for (auto [x, y] : test.outside) EXPECT_EQ(canvas.GetPixel(x, y).a, 0) << test.name << " " << x << "," << y;
    }
}

TEST(PixelCanvasTest, OutlineRingsVisiblePixels) {
    PixelCanvas canvas(5, 5);
    canvas.SetPixel(2, 2, RED);
    canvas.Outline(BLUE);
    EXPECT_EQ(canvas.GetPixel(2, 2), RED);
    EXPECT_EQ(canvas.GetPixel(1, 2), BLUE);
    EXPECT_EQ(canvas.GetPixel(2, 3), BLUE);
    // This pixel touches the new blue at (1, 2) and (2, 1), so an outline must grow from the
    // pixels visible before it began, not from those it has just set.
    EXPECT_EQ(canvas.GetPixel(1, 1).a, 0) << "a one-pixel outline leaves the diagonals";
    // The blue ring is visible by now, so the green one goes around it and reaches (0, 2), next to
    // the blue at (1, 2).
    canvas.Outline(Color32(0, 255, 0), 2);
    EXPECT_EQ(canvas.GetPixel(0, 2), Color32(0, 255, 0));
}

TEST(PixelCanvasTest, BlitCompositesAtAnOffset) {
    PixelCanvas part(2, 2, RED.WithAlpha(128));
    PixelCanvas canvas(4, 4, BLUE);
    // At (3, 3) just the part's first pixel lands on the 4 by 4 canvas; the other three fall
    // outside and must be skipped.
    canvas.Blit(part, 3, 3);
    EXPECT_EQ(canvas.GetPixel(3, 3), Color32(128, 0, 127, 255));
    EXPECT_EQ(canvas.GetPixel(2, 2), BLUE);
}

}  // namespace
}  // namespace engine
