#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

constexpr Color32 RED{255, 0, 0};
constexpr Color32 GREEN{0, 255, 0};
constexpr Color32 BLUE{0, 0, 255};
constexpr Color32 BLACK{0, 0, 0};

class HeadlessRendererTest : public testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::CreateHeadless();
        ASSERT_NE(renderer, nullptr);
        renderer->Clear(Color::Black());
    }

    std::shared_ptr<Texture> Solid(int w, int h, Color32 colour, TextureFilter filter = TextureFilter::Nearest) {
        return renderer->CreateTexture(PixelCanvas(w, h, colour), filter);
    }

    std::unique_ptr<Renderer> renderer;
};

TEST_F(HeadlessRendererTest, NeedsNoVideoSystem) {
    renderer->FillRect({0, 0, 10, 10}, Color::White());
    renderer->Present();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(HeadlessRendererTest, TextureLandsOnItsDestinationPixels) {
    auto red = Solid(4, 4, RED);
    renderer->Draw(*red, {0, 0, 4, 4}, {100, 200, 8, 8});
    EXPECT_EQ(renderer->ReadPixel(100, 200), RED);
    EXPECT_EQ(renderer->ReadPixel(107, 207), RED);
    EXPECT_EQ(renderer->ReadPixel(99, 200), BLACK);
    EXPECT_EQ(renderer->ReadPixel(108, 200), BLACK);
    EXPECT_EQ(renderer->ReadPixel(100, 208), BLACK);
    EXPECT_EQ(renderer->ReadPixel(-1, 0), Color32(0, 0, 0, 0)) << "outside the frame";
}

TEST_F(HeadlessRendererTest, SourceRegionSelectsPartOfTheTexture) {
    PixelCanvas sheet(4, 2, RED);
    sheet.FillRect({2, 0, 2, 2}, GREEN);
    auto texture = renderer->CreateTexture(sheet, TextureFilter::Nearest);
    renderer->Draw(*texture, {2, 0, 2, 2}, {10, 10, 20, 20});
    EXPECT_EQ(renderer->ReadPixel(10, 10), GREEN);
    EXPECT_EQ(renderer->ReadPixel(29, 29), GREEN);
}

TEST_F(HeadlessRendererTest, LaterDrawsCoverEarlierOnes) {
    auto red = Solid(1, 1, RED), green = Solid(1, 1, GREEN);
    renderer->Draw(*red, {0, 0, 1, 1}, {0, 0, 20, 20});
    renderer->Draw(*green, {0, 0, 1, 1}, {10, 10, 20, 20});
    EXPECT_EQ(renderer->ReadPixel(5, 5), RED);
    EXPECT_EQ(renderer->ReadPixel(15, 15), GREEN);
    EXPECT_EQ(renderer->ReadPixel(25, 25), GREEN);
}

TEST_F(HeadlessRendererTest, TintMultipliesColourAndAlphaBlends) {
    renderer->Clear(Color(0, 0, 1));
    auto white = Solid(1, 1, Color32(255, 255, 255));
    DrawOptions options;
    options.tint = Color(1, 0, 0, 0.5f);
    renderer->Draw(*white, {0, 0, 1, 1}, {0, 0, 10, 10}, options);
    const Color32 blended = renderer->ReadPixel(5, 5);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_EQ(blended.g, 0);
    EXPECT_NEAR(blended.b, 127, 2);

    // A half-transparent texture blends by its own alpha too.
    auto halfGreen = Solid(1, 1, GREEN.WithAlpha(128));
    renderer->Draw(*halfGreen, {0, 0, 1, 1}, {20, 0, 10, 10});
    EXPECT_NEAR(renderer->ReadPixel(25, 5).g, 128, 2);
    EXPECT_NEAR(renderer->ReadPixel(25, 5).b, 127, 2);

    renderer->FillRect({40, 0, 10, 10}, Color(1, 1, 1, 0.25f));
    EXPECT_NEAR(renderer->ReadPixel(45, 5).r, 64, 2);
    EXPECT_NEAR(renderer->ReadPixel(45, 5).b, 255, 1);
}

TEST_F(HeadlessRendererTest, ClipRectanglesNestAndPop) {
    const Rect everything{0, 0, 720, 1280};
    renderer->PushClipRect({100, 100, 50, 50});
    renderer->FillRect(everything, Color(1, 0, 0));
    renderer->PushClipRect({120, 120, 100, 100});  // narrowed to 120..150
    renderer->FillRect(everything, Color(0, 1, 0));
    renderer->PushClipRect({400, 400, 10, 10});  // disjoint: nothing is visible
    renderer->FillRect(everything, Color(0, 0, 1));
    renderer->PopClipRect();
    renderer->PopClipRect();
    EXPECT_EQ(renderer->ReadPixel(99, 120), BLACK);
    EXPECT_EQ(renderer->ReadPixel(110, 110), RED);
    EXPECT_EQ(renderer->ReadPixel(125, 125), GREEN);
    EXPECT_EQ(renderer->ReadPixel(160, 160), BLACK);
    EXPECT_EQ(renderer->ReadPixel(405, 405), BLACK);
    renderer->PopClipRect();
    renderer->FillRect({600, 600, 10, 10}, Color(0, 0, 1));
    EXPECT_EQ(renderer->ReadPixel(605, 605), BLUE) << "the last pop lifts clipping";
}

TEST_F(HeadlessRendererTest, FilterIsChosenPerTexture) {
    PixelCanvas stripes(2, 1, BLACK);
    stripes.SetPixel(1, 0, Color32(255, 255, 255));
    auto crisp = renderer->CreateTexture(stripes, TextureFilter::Nearest);
    auto smooth = renderer->CreateTexture(stripes, TextureFilter::Linear);
    renderer->Draw(*crisp, {0, 0, 2, 1}, {0, 0, 40, 4});
    renderer->Draw(*smooth, {0, 0, 2, 1}, {0, 10, 40, 4});
    int crispGreys = 0, smoothGreys = 0;
    for (int x = 0; x < 40; ++x) {
        const uint8_t a = renderer->ReadPixel(x, 1).r, b = renderer->ReadPixel(x, 11).r;
        crispGreys += a > 10 && a < 245;
        smoothGreys += b > 10 && b < 245;
    }
    EXPECT_EQ(crispGreys, 0);
    EXPECT_GT(smoothGreys, 5);
}

TEST_F(HeadlessRendererTest, RotationAndFlipTurnTheImage) {
    PixelCanvas halves(2, 1, RED);
    halves.SetPixel(1, 0, GREEN);  // red left, green right
    auto texture = renderer->CreateTexture(halves, TextureFilter::Nearest);
    DrawOptions flipped;
    flipped.flipX = true;
    renderer->Draw(*texture, {0, 0, 2, 1}, {0, 0, 40, 20}, flipped);
    EXPECT_EQ(renderer->ReadPixel(5, 10), GREEN);
    EXPECT_EQ(renderer->ReadPixel(35, 10), RED);

    DrawOptions turned;
    turned.rotation = 90;  // clockwise: the left half goes to the top
    renderer->Draw(*texture, {0, 0, 2, 1}, {100, 100, 40, 40}, turned);
    EXPECT_EQ(renderer->ReadPixel(120, 105), RED);
    EXPECT_EQ(renderer->ReadPixel(120, 135), GREEN);
}

TEST_F(HeadlessRendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    PixelCanvas panel(9, 9, RED);
    panel.FillRect({3, 3, 3, 3}, GREEN);
    auto texture = renderer->CreateTexture(panel, TextureFilter::Nearest);
    renderer->DrawNineSlice(*texture, {0, 0, 9, 9}, 3, {100, 100, 90, 30});
    EXPECT_EQ(renderer->ReadPixel(101, 101), RED);
    EXPECT_EQ(renderer->ReadPixel(102, 115), RED) << "left border stays 3 wide";
    EXPECT_EQ(renderer->ReadPixel(103, 115), GREEN);
    EXPECT_EQ(renderer->ReadPixel(186, 115), GREEN);
    EXPECT_EQ(renderer->ReadPixel(187, 115), RED);
    EXPECT_EQ(renderer->ReadPixel(145, 128), RED) << "bottom border";
}

TEST_F(HeadlessRendererTest, SpriteKnowsItsWorldSize) {
    auto texture = Solid(50, 200, RED);
    Sprite sprite = Sprite::Whole(texture, {0.5f, 0});
    EXPECT_EQ(sprite.WorldSize(), Vector2(0.5f, 2.0f));
    renderer->Draw(sprite, {0, 0, 5, 5});
    EXPECT_EQ(renderer->ReadPixel(2, 2), RED);
}

TEST_F(HeadlessRendererTest, SavedPngHoldsTheFrame) {
    renderer->FillRect({0, 0, 720, 640}, Color(0, 0, 1));
    const auto path = std::filesystem::temp_directory_path() /
                      ("herofold-render-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(renderer->SavePng(path.string()));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 720);
    EXPECT_EQ(argb->h, 1280);
    const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
    EXPECT_EQ(pixels[10 * argb->w + 10], 0xFF0000FFu);
    EXPECT_EQ(pixels[1000 * argb->w + 10], 0xFF000000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    EXPECT_FALSE(renderer->SavePng("/nonexistent-folder/frame.png"));
}

TEST_F(HeadlessRendererTest, TexturesMayOutliveTheirRenderer) {
    auto texture = Solid(2, 2, RED);
    renderer.reset();
    texture->SetFilter(TextureFilter::Linear);
    texture.reset();  // must neither crash nor free twice
}

// Under the tests' dummy video driver a window needs no display; its renderer draws
// into the window's surface, which the tests read back.
class WindowedRendererTest : public testing::Test {
protected:
    static constexpr int WIDTH = 900;  // wider than 9:16: bars left and right
    static constexpr int HEIGHT = 800;
    static constexpr float SHOWN_WIDTH = HEIGHT * 720.0f / 1280;  // 450 wide, centred

    void SetUp() override {
        renderer = Renderer::CreateWindowed({.title = "test", .width = WIDTH, .height = HEIGHT});
        ASSERT_NE(renderer, nullptr);
        EXPECT_FALSE(renderer->IsHeadless());
    }

    // Clears to blue, puts a green square in the frame's bottom-right corner and shows it.
    void DrawMarkedFrame() {
        renderer->Clear(Color(0, 0, 1));
        renderer->FillRect({700, 1260, 20, 20}, Color(0, 1, 0));
        renderer->Present();
    }

    Color32 WindowPixel(int x, int y) {
        SDL_Surface* shown = SDL_GetWindowSurface(renderer->Window());
        const uint32_t pixel = static_cast<const uint32_t*>(shown->pixels)[size_t(y) * (shown->pitch / 4) + x];
        Color32 colour(0, 0, 0);
        SDL_GetRGB(pixel, shown->format, &colour.r, &colour.g, &colour.b);
        return colour;
    }

    // A pixel changed behind the renderer's back: it stays until that part of the window is drawn again.
    void PaintWindowPixel(int x, int y, Color32 colour) {
        SDL_Surface* shown = SDL_GetWindowSurface(renderer->Window());
        static_cast<uint32_t*>(shown->pixels)[size_t(y) * (shown->pitch / 4) + x] =
            SDL_MapRGB(shown->format, colour.r, colour.g, colour.b);
    }

    std::unique_ptr<Renderer> renderer;
};

TEST_F(WindowedRendererTest, DrawsStraightIntoTheLetterboxedArea) {
    DrawMarkedFrame();
    const int left = int((WIDTH - SHOWN_WIDTH) / 2), right = int((WIDTH + SHOWN_WIDTH) / 2);
    EXPECT_EQ(WindowPixel(left - 5, 400), BLACK) << "bars stay black";
    EXPECT_EQ(WindowPixel(right + 5, 400), BLACK);
    EXPECT_EQ(WindowPixel(left + 5, 400), BLUE) << "the frame's clear colour fills the frame only";
    EXPECT_EQ(WindowPixel(right - 3, HEIGHT - 3), GREEN) << "reference coordinates are scaled into the window";
    EXPECT_EQ(WindowPixel(right - 20, HEIGHT - 20), BLUE);

    EXPECT_EQ(renderer->ReadPixel(710, 1270), Color32{}) << "an uncaptured frame cannot be read";
    EXPECT_FALSE(renderer->SavePng(testing::TempDir() + "uncaptured.png"));
}

TEST_F(WindowedRendererTest, ACapturedFrameIsReadableAtReferenceSizeAndStillShown) {
    renderer->CaptureNextFrame();
    DrawMarkedFrame();
    EXPECT_EQ(renderer->ReadPixel(710, 1270), GREEN);
    EXPECT_EQ(renderer->ReadPixel(10, 10), BLUE);
    const int right = int((WIDTH + SHOWN_WIDTH) / 2);
    EXPECT_EQ(WindowPixel(right - 3, HEIGHT - 3), GREEN);
    EXPECT_EQ(WindowPixel(5, 400), BLACK);

    DrawMarkedFrame();
    EXPECT_EQ(renderer->ReadPixel(710, 1270), Color32{}) << "only the one frame is captured";
}

TEST_F(WindowedRendererTest, OnlyOpaquePicturesDrawnOpaquelySkipBlending) {
    PixelCanvas holed(4, 4, Color32(255, 0, 0));
    holed.SetPixel(0, 0, Color32(255, 0, 0, 0));
    auto opaque = renderer->CreateTexture(PixelCanvas(4, 4, Color32(255, 0, 0)), TextureFilter::Nearest);
    auto withHole = renderer->CreateTexture(holed, TextureFilter::Nearest);
    EXPECT_TRUE(opaque->IsOpaque());
    EXPECT_FALSE(withHole->IsOpaque());

    renderer->Clear(Color(0, 0, 1));
    renderer->Draw(*withHole, {0, 0, 4, 4}, {0, 0, 640, 640});
    DrawOptions halfSeen;
    halfSeen.tint = Color(1, 1, 1, 0.5f);
    renderer->Draw(*opaque, {0, 0, 4, 4}, {0, 640, 640, 640}, halfSeen);
    renderer->Present();
    const int left = int((WIDTH - SHOWN_WIDTH) / 2);
    EXPECT_EQ(WindowPixel(left + 20, 20), BLUE) << "a transparent pixel still shows what lies beneath";
    const Color32 mixed = WindowPixel(left + 20, HEIGHT - 200);
    EXPECT_NEAR(mixed.r, 128, 2) << "an opaque picture drawn half seen is still blended";
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(WindowedRendererTest, DrawsAgainOnlyWhatChanged) {
    ASSERT_TRUE(renderer->KeepsPictureBetweenFrames()) << "the dummy window's surface keeps its pixels";
    auto frame = [this](float squareX) {
        renderer->Clear(Color(0, 0, 1));
        renderer->FillRect({squareX, 100, 100, 100}, Color(1, 0, 0));
        renderer->FillRect({0, 1000, 720, 100}, Color(0, 1, 0, 0.5f));
        renderer->Present();
    };
    // The window shows the frame at 0.625 of its size, 225 pixels from the left.
    const int unchangedX = 450, unchangedY = 400;
    frame(0);
    PaintWindowPixel(unchangedX, unchangedY, GREEN);
    frame(0);
    EXPECT_EQ(WindowPixel(unchangedX, unchangedY), GREEN) << "a frame that changes nothing draws nothing";

    frame(500);
    EXPECT_EQ(WindowPixel(230, 80), BLUE) << "where the square was";
    EXPECT_EQ(WindowPixel(560, 80), RED) << "where it is";
    EXPECT_EQ(WindowPixel(unchangedX, unchangedY), GREEN) << "what did not change is not drawn again";

    renderer->RedrawAll();
    frame(500);
    EXPECT_EQ(WindowPixel(unchangedX, unchangedY), BLUE) << "after RedrawAll, the whole frame";
    EXPECT_EQ(WindowPixel(560, 80), RED);
    const Color32 halfGreen = WindowPixel(400, 660);
    EXPECT_NEAR(halfGreen.g, 128, 2);
    EXPECT_NEAR(halfGreen.b, 127, 2);
}

TEST_F(WindowedRendererTest, MapsWindowPointsToReferenceCoordinates) {
    const Vector2 topLeft = renderer->WindowToReference({(WIDTH - SHOWN_WIDTH) / 2, 0});
    const Vector2 bottomRight = renderer->WindowToReference({(WIDTH + SHOWN_WIDTH) / 2, HEIGHT});
    EXPECT_NEAR(topLeft.x, 0, 0.01);
    EXPECT_NEAR(topLeft.y, 0, 0.01);
    EXPECT_NEAR(bottomRight.x, 720, 0.01);
    EXPECT_NEAR(bottomRight.y, 1280, 0.01);
}

TEST(WindowedRendererLifetimeTest, ReleasesTheVideoSystemWithTheWindow) {
    auto renderer = Renderer::CreateWindowed({.title = "test", .width = 90, .height = 160});
    ASSERT_NE(renderer, nullptr);
    renderer.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
// Bars and frame together cover a tall phone's screen, and a wide window's, exactly once.
TEST(RendererLetterboxTest, BarsAndFrameTileTheWindow) {
    struct Case {
        float width, height;
        Rect frame;
    };
    for (const Case& c : {Case{720, 1600, {0, 160, 720, 1280}}, Case{1080, 2340, {0, 210, 1080, 1920}},
                          Case{1600, 720, {597.5f, 0, 405, 720}}}) {
        const std::array<Rect, 4> bars = Renderer::LetterboxBars(c.frame, c.width, c.height);
        float area = c.frame.width * c.frame.height;
        for (const Rect& bar : bars) area += bar.width * bar.height;
        EXPECT_FLOAT_EQ(area, c.width * c.height) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(bars[0].yMax(), c.frame.y) << "the top bar meets the frame";
        EXPECT_FLOAT_EQ(bars[1].y, c.frame.yMax()) << "the bottom bar meets the frame";
    }
}

}  // namespace engine
