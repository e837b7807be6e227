/*
 * Checks Renderer by the pixels it leaves, both headless, where a draw can be read back at once,
 * and in a window, where Present puts the picture into SDL's window surface. Draws are given in a
 * 720 by 1280 reference frame, which a window scales and centres between bars. A windowed Present
 * may draw again only the changed parts, leave out what is hidden and group draws, so the later
 * tests compare its result with a plainer way of drawing the same frame, and read LastPresent to
 * make sure those shortcuts were really taken.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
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
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // the renderer without checking it again.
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
    // Drawing and presenting come before the check, so a video system started only on first use
    // would be noticed too.
    renderer->Present();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(HeadlessRendererTest, TextureLandsOnItsDestinationPixels) {
    auto red = Solid(4, 4, RED);
    // The 4 by 4 texture is doubled and fills 100 to 107 across and 200 to 207 down. The reads
    // take two opposite corners inside and then the pixels just beyond the left, right and bottom
    // edges.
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
    // The source is the green right half; were the source rectangle ignored, the red left half
    // would show at 10, 10.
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
    // The tint makes white into red at half alpha. Over blue that leaves about 0.5 * 255 of each,
    // 128 red and 127 blue, with a tolerance of 2 for rounding.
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

    // A quarter of white over blue gives red 0.25 * 255, about 64, while blue stays full because
    // both colours have it at 255.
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
    // Blue must appear nowhere: 405, 405 lies inside the innermost rectangle but outside the two
    // around it, so it would turn blue if a push replaced the clip instead of narrowing it.
    renderer->FillRect(everything, Color(0, 0, 1));
    renderer->PopClipRect();
    renderer->PopClipRect();
    EXPECT_EQ(renderer->ReadPixel(99, 120), BLACK);
    EXPECT_EQ(renderer->ReadPixel(110, 110), RED);
    EXPECT_EQ(renderer->ReadPixel(125, 125), GREEN);
    EXPECT_EQ(renderer->ReadPixel(160, 160), BLACK);
    EXPECT_EQ(renderer->ReadPixel(405, 405), BLACK);
    // The first clip is still in force until here. The square at 600, 600 lies outside all three
    // rectangles, so it shows only once the stack is empty.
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
        // Reads both strips in the same column, one row below the top of each. Nearest can give
        // only the texture's own black or white, while linear filtering passes through greys
        // between the two texels.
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
    // The destination is square, so a quarter turn about its centre at 120, 120 covers the same
    // area, and the reads 15 pixels above and below the centre fall in different halves.
    renderer->Draw(*texture, {0, 0, 2, 1}, {100, 100, 40, 40}, turned);
    EXPECT_EQ(renderer->ReadPixel(120, 105), RED);
    EXPECT_EQ(renderer->ReadPixel(120, 135), GREEN);
}

TEST_F(HeadlessRendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    PixelCanvas panel(9, 9, RED);
    panel.FillRect({3, 3, 3, 3}, GREEN);
    auto texture = renderer->CreateTexture(panel, TextureFilter::Nearest);
    // With a border of 3 the stretched middle runs from 103 to 186 across and from 103 to 126
    // down. The reads at 102 and 103, and at 186 and 187, sit on either side of its edges.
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
    // 50 by 200 pixels make 0.5 by 2 world units, so a unit is 100 pixels.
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
    // The fill covers rows 0 to 639, so row 10 is blue and row 1000 keeps the black of SetUp's
    // clear. In ARGB8888 the top byte is alpha and the lowest is blue. Rows of 4-byte pixels need
    // no padding, which lets the width serve as the stride.
    EXPECT_EQ(pixels[10 * argb->w + 10], 0xFF0000FFu);
    EXPECT_EQ(pixels[1000 * argb->w + 10], 0xFF000000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    EXPECT_FALSE(renderer->SavePng("/nonexistent-folder/frame.png"));
}

TEST_F(HeadlessRendererTest, TexturesMayOutliveTheirRenderer) {
    auto texture = Solid(2, 2, RED);
    // Destroying an SDL renderer also destroys its textures, so the Texture object left over must
    // no longer touch its handle, neither to set a filter nor when it is released.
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
    // 800 * 720 / 1280 is 450, a scale of 0.625, which leaves a bar of 225 pixels on each side.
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

    // Takes window pixels, not reference coordinates, and does not check them against the window's
    // size. The pitch is in bytes and is divided by 4 for surfaces of 4-byte pixels; SDL_GetRGB
    // then unpacks the channels in whatever order the surface has. The surface belongs to the
    // window and must not be freed here.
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
    // The frame lies between 225 and 675. The green square's 700 to 720 becomes 662.5 to 675
    // across, and its 1260 to 1280 becomes 787.5 to 800 down, so 3 pixels in from the corner is
    // green and 20 pixels in is still blue.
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
    // Must be asked for before the frame is presented, and holds for one frame. The captured
    // picture is read in reference coordinates, 710, 1270, although the window shows it at 0.625
    // of that size.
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
    // Each texel grows to 160 reference units, 100 window pixels, so the one see-through texel
    // covers the read at 20, 20 within the frame.
    renderer->Draw(*withHole, {0, 0, 4, 4}, {0, 0, 640, 640});
    DrawOptions halfSeen;
    halfSeen.tint = Color(1, 1, 1, 0.5f);
    renderer->Draw(*opaque, {0, 0, 4, 4}, {0, 640, 640, 640}, halfSeen);
    renderer->Present();
    const int left = int((WIDTH - SHOWN_WIDTH) / 2);
    EXPECT_EQ(WindowPixel(left + 20, 20), BLUE) << "a transparent pixel still shows what lies beneath";
    // Window row 600 is reference row 960, inside the lower picture, which spans 640 to 1280.
    const Color32 mixed = WindowPixel(left + 20, HEIGHT - 200);
    EXPECT_NEAR(mixed.r, 128, 2) << "an opaque picture drawn half seen is still blended";
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(WindowedRendererTest, DrawsAgainOnlyWhatChanged) {
    ASSERT_TRUE(renderer->KeepsPictureBetweenFrames()) << "the dummy window's surface keeps its pixels";
    // Only squareX differs between calls, so two frames with the same value record the same draws.
    // At 0 the square covers window columns 225 to 287, at 500 columns 538 to 599, and the
    // half-seen band lies lower, around rows 625 to 687.
    auto frame = [this](float squareX) {
        renderer->Clear(Color(0, 0, 1));
        renderer->FillRect({squareX, 100, 100, 100}, Color(1, 0, 0));
        renderer->FillRect({0, 1000, 720, 100}, Color(0, 1, 0, 0.5f));
        renderer->Present();
    };
    // The window shows the frame at 0.625 of its size, 225 pixels from the left.
    const int unchangedX = 450, unchangedY = 400;
    frame(0);
    // Column 450, row 400 is 360, 640 in the frame, clear of both squares and of the band. The
    // green mark can therefore vanish only if that spot is drawn again without need.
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
    // The band must be blended once over fresh blue. Blended a second time over its own earlier
    // result, green would come near 191 instead of 128.
    const Color32 halfGreen = WindowPixel(400, 660);
    EXPECT_NEAR(halfGreen.g, 128, 2);
    EXPECT_NEAR(halfGreen.b, 127, 2);
}

// A panel's picture: a rounded box with soft edges.
PixelCanvas roundedPanel() {
    PixelCanvas panel(24, 24);
    panel.FillRoundedRect({0, 0, 24, 24}, 8, Color32(230, 200, 160));
    return panel;
}

TEST_F(WindowedRendererTest, WhatADrawCoversItPaintsWhateverLiesBeneath) {
    // A draw's cover lets what lies beneath be left out; a cover a pixel too large would let the
    // background show through there, so draw each case over two backgrounds and compare.
    struct Case {
        const char* what;
        Rect source, destination;
        bool flipX = false, flipY = false;
    };
    const std::vector<Case> cases{
        {"whole, scaled up at a fraction", {0, 0, 24, 24}, {33.3f, 47.7f, 301.9f, 250.2f}},
        {"whole, scaled down", {0, 0, 24, 24}, {10.5f, 10.5f, 27.3f, 23.1f}},
        {"its middle stretched", {8, 8, 8, 8}, {100.25f, 500.75f, 400.5f, 300.3f}},
        {"its top edge stretched", {8, 0, 8, 8}, {60.6f, 900.1f, 500.2f, 70.7f}},
        {"its left edge, mirrored", {0, 8, 8, 8}, {600.4f, 300.3f, 60.6f, 500.5f}, true, false},
        {"whole, upside down", {0, 0, 24, 24}, {400.1f, 40.9f, 200.2f, 150.6f}, false, true},
    };
    for (const TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Linear}) {
        const auto texture = renderer->CreateTexture(roundedPanel(), filter);
        for (const Case& c : cases) {
            std::vector<Color32> seen[2];
            SDL_Rect cover{};
            for (int background = 0; background < 2; ++background) {
                // Forces the whole window to be drawn, so the pixels read below come from this
                // background and not from an earlier case.
                renderer->RedrawAll();
                renderer->Clear(background ? Color(1, 0, 0) : Color(0, 0, 1));
                DrawOptions options;
                options.flipX = c.flipX;
                options.flipY = c.flipY;
                renderer->Draw(*texture, c.source, c.destination, options);
                renderer->Present();
                // The cover of the frame's last command, the picture just drawn. It is in window
                // pixels, which is why it can be handed to WindowPixel as it stands.
                cover = renderer->LastShownFrame().Commands().back().cover;
                for (int y = cover.y; y < cover.y + cover.h; ++y) {
                    for (int x = cover.x; x < cover.x + cover.w; ++x) seen[background].push_back(WindowPixel(x, y));
                }
            }
            const bool filtered = filter == TextureFilter::Linear;
            // An empty cover would leave nothing to compare and let the case pass unseen.
            EXPECT_GT(cover.w * cover.h, 0) << c.what << (filtered ? ", filtered" : "");
            const auto differs = std::mismatch(seen[0].begin(), seen[0].end(), seen[1].begin()).first;
            if (differs != seen[0].end()) {
                // Pixels were gathered row by row, so the index turns back into a position: in a
                // cover 10 wide, index 23 is column 3 of row 2.
                const int at = int(differs - seen[0].begin());
                ADD_FAILURE() << c.what << (filtered ? ", filtered" : "") << ": the background shows at "
                              << cover.x + at % cover.w << "," << cover.y + at / cover.w << " inside the cover "
                              << cover.x << "," << cover.y << " " << cover.w << "x" << cover.h;
            }
        }
    }
}

TEST(WindowedRendererPartsTest, ADrawnPartShowsWhatTheWholeFrameDrawnAgainShows) {
    // Things moving under, around and over a dimmed panel, confetti over everything, drawn partly
    // (in parts joined where they would make too many set-ups), then the same frame drawn whole:
    // the window must not tell the two apart. At the frame's own size and unscaled, which
    // the software renderer clips exactly (it scales a clipped part of a picture a little
    // differently from the whole).
    auto renderer = Renderer::CreateWindowed({.title = "test", .width = 720, .height = 1280});
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->KeepsPictureBetweenFrames());
    PixelCanvas pattern(720, 1280);
    for (int y = 0; y < 1280; ++y) {
        // Red changes with each column and green with each row, so a part of the backdrop drawn
        // even one pixel off its place shows up as a difference.
        for (int x = 0; x < 720; ++x) pattern.SetPixel(x, y, Color32(uint8_t(x), uint8_t(y), uint8_t(x ^ y)));
    }
    const auto backdrop = renderer->CreateTexture(pattern, TextureFilter::Nearest);
    PixelCanvas box(600, 960);
    box.FillRoundedRect({0, 0, 600, 960}, 30, Color32(230, 200, 160));
    const auto panel = renderer->CreateTexture(box, TextureFilter::Nearest);
    PixelCanvas round(90, 90);
    round.FillCircle({45, 45}, 44, Color32(200, 60, 60));
    const auto sprite = renderer->CreateTexture(round, TextureFilter::Nearest);
    PixelCanvas speck(18, 12);
    speck.FillEllipse({0, 0, 18, 12}, Color32(200, 60, 60));
    const auto confetti = renderer->CreateTexture(speck, TextureFilter::Nearest);
    // Everything drawn depends on t alone, so calling it twice with the same t must give the same
    // picture. That is what makes the partial and the whole drawing comparable.
    auto frame = [&](int t) {
        renderer->Clear(Color(0.1f, 0.1f, 0.2f));
        renderer->Draw(*backdrop, {0, 0, 720, 1280}, {0, 0, 720, 1280});
        for (int i = 0; i < 6; ++i) {
            const float x = float((t * (3 + i)) % 700) - 40, y = 100 + 190.0f * float(i) + float(t % 9);
            renderer->Draw(*sprite, {0, 0, 90, 90}, {x, y, 90, 90});
        }
        renderer->FillRect({0, 0, 720, 1280}, Color(0, 0, 0, 0.5f));
        renderer->Draw(*panel, {0, 0, 600, 960}, {60, 160, 600, 960});
        renderer->FillRect({300 + float(t % 5), 500, 120, 40}, Color(0.2f, 0.6f, 0.3f));
        renderer->Draw(*sprite, {0, 0, 90, 90}, {float(t * 11 % 720) - 20, 120 + float(t % 30), 90, 90});
        for (int i = 0; i < 40; ++i) {
            // Pieces fly outwards from the centre, each at its own angle and 2, 3 or 4 units
            // further each frame. Piece 0 starts at 420, 640. The changed spots thus begin close
            // together and spread, which gives the planner both few and many parts to weigh.
            const float angle = float(i) * 0.7f, distance = 60 + float(i * 7 + t * (2 + i % 3));
            DrawOptions piece;
            piece.tint = Color(1, 0.4f + 0.01f * float(i), 0.5f, 1 - float(t) / 80);
            renderer->Draw(*confetti, {0, 0, 18, 12},
                           {360 + distance * std::cos(angle), 640 + distance * std::sin(angle), 18, 12}, piece);
        }
        renderer->Present();
    };
    auto window = [&] {
        std::vector<uint32_t> pixels(size_t(720) * 1280);
        SDL_RenderReadPixels(renderer->Handle(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 720 * 4);
        return pixels;
    };
    // Counts how often each shortcut was taken. Without the checks on these after the loop, a
    // renderer that drew every frame whole would pass the pixel comparison without testing
    // anything.
    size_t partly = 0, hidden = 0, inManyParts = 0, joined = 0;
    for (int t = 0; t < 60; ++t) {
        frame(t);
        // A copy, taken before the second drawing of the frame replaces what LastPresent tells.
        const Renderer::PresentReport report = renderer->LastPresent();
        if (!report.whole && report.rectangles > 0) ++partly;
        if (report.rectangles > DirtyArea::MAX_RECTANGLES) ++inManyParts;
        if (!report.whole && report.rectangles > 1 && report.rectangles < report.changed) ++joined;
        hidden += report.hidden;
        const std::vector<uint32_t> drawnPartly = window();
        // Draws the same frame whole over the partial one. It is also the picture the next t
        // builds on, so a wrong pixel is found in the frame that made it and does not carry over.
        renderer->RedrawAll();
        frame(t);
        ASSERT_TRUE(renderer->LastPresent().whole);
        EXPECT_LE(report.setUps, std::max(RedrawPlanner::MOST_SET_UPS, renderer->LastPresent().setUps))
            << "frame " << t << ": more set-ups than the bound and the whole frame";
        const std::vector<uint32_t> drawnWhole = window();
        size_t differ = 0;
        // The mask drops the alpha byte, since only colour is seen in a window.
        for (size_t i = 0; i < drawnWhole.size(); ++i) differ += (drawnWhole[i] & 0xFFFFFF) != (drawnPartly[i] & 0xFFFFFF);
        ASSERT_EQ(differ, 0u) << "frame " << t;
    }
    EXPECT_GT(partly, 50u) << "most frames are drawn partly";
    EXPECT_GT(hidden, 60u) << "the squares under the panel are left out";
    EXPECT_GT(inManyParts, 0u) << "the confetti's frames are drawn in many small parts";
    EXPECT_GT(joined, 0u) << "some frames join changed parts to keep within the set-ups' bound";
}

TEST(WindowedRendererGroupingTest, GroupedDrawsShowWhatTheRecordedOrderShows) {
    // Rows of three pictures and coloured chips, some overlapping their neighbours, drawn in a window
    // (calls of one set-up grouped) and headless (each draw at once, in order): the same pixels.
    // At the frame's own size, unscaled, where both are the same software rasteriser.
    auto window = Renderer::CreateWindowed({.title = "test", .width = 720, .height = 1280});
    auto headless = Renderer::CreateHeadless();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(headless, nullptr);
    auto picture = [](Color32 colour) {
        PixelCanvas canvas(40, 40);
        canvas.FillCircle({20, 20}, 19, colour);
        return canvas;
    };
    const std::array<PixelCanvas, 3> pictures{picture(Color32(200, 60, 60)), picture(Color32(60, 200, 60)),
                                              picture(Color32(60, 60, 200, 180))};
    auto frame = [&](Renderer& renderer) {
        std::array<std::shared_ptr<Texture>, 3> textures;
        // Each renderer makes its own textures from the shared canvases. They live until the
        // lambda returns, after Present has drawn the recorded commands.
        for (size_t i = 0; i < textures.size(); ++i) textures[i] = renderer.CreateTexture(pictures[i], TextureFilter::Nearest);
        renderer.Clear(Color(0.1f, 0.1f, 0.2f));
        for (int row = 0; row < 20; ++row) {
            // In every third row the odd pictures move 45 to the left: the second goes from 90 to
            // 45 and overlaps the first, which spans 20 to 60. Neighbours have different textures,
            // so grouping across such an overlap would change which one is on top. In the other
            // rows 30 units part them.
            const float y = 20 + 60.0f * float(row), overlap = row % 3 == 0 ? 45 : 0;
            for (int i = 0; i < 9; ++i) {
                renderer.Draw(*textures[size_t(i % 3)], {0, 0, 40, 40}, {20 + 70.0f * float(i) - overlap * float(i % 2), y, 40, 40});
            }
            renderer.FillRect({650, y, 30, 10}, Color(1, 1, 0, row % 2 ? 1.0f : 0.5f));
            // Pushed after row 10 is drawn, so rows 11 to 19 are cut off at 360, some pictures are
            // cut through and the chips at 650 vanish. Grouping must not carry a draw across this
            // change of clip.
            if (row == 10) renderer.PushClipRect({0, 0, 360, 1280});
        }
        renderer.PopClipRect();
        renderer.Present();
    };
    frame(*headless);
    // A windowed frame can be read with ReadPixel only if it was captured.
    window->CaptureNextFrame();
    frame(*window);
    // Fewer than one set-up for every three draws; the pictures take turns among three textures,
    // so drawing them strictly in order could not reach that.
    EXPECT_LT(window->LastPresent().setUps * 3, window->LastPresent().drawn) << "the rows' pictures are grouped";
    size_t differ = 0;
    for (int y = 0; y < 1280; ++y) {
        for (int x = 0; x < 720; ++x) differ += !(window->ReadPixel(x, y) == headless->ReadPixel(x, y));
    }
    EXPECT_EQ(differ, 0u);
}

TEST_F(WindowedRendererTest, MapsWindowPointsToReferenceCoordinates) {
    // The corners of the shown area, 225, 0 and 675, 800, must map to the corners of the reference
    // frame: the bar is taken off first, then the scale of 0.625 is undone.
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
    // A video system left running would also make NeedsNoVideoSystem fail when it runs later in
    // the same process.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
// Bars and frame together cover a tall phone's screen, and a wide window's, exactly once.
// A window's renderer keeps rows of whole 16-pixel lines and columns of 4-row blocks.
TEST(TextureStoredPixelsTest, SizesRoundUpToTheRenderersBlocks) {
    // Widths round up to a multiple of 16 and heights to a multiple of 4: 17 by 5 becomes 32 by 8,
    // or 256 pixels. 720 by 1280 already fits and stays as it is, and a side of zero gives zero.
    const struct {
        int width, height;
        size_t stored;
    } cases[] = {{1, 1, 64}, {16, 4, 64}, {17, 5, 32 * 8}, {20, 13, 32 * 16}, {720, 1280, 720 * 1280}, {0, 9, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Texture::StoredPixels(c.width, c.height), c.stored) << c.width << "x" << c.height;
    }
}

TEST(RendererLetterboxTest, BarsAndFrameTileTheWindow) {
    struct Case {
        float width, height;
        Rect frame;
    };
    // The first two windows are taller than 9:16 and get bars above and below: 1080 wide gives a
    // frame 1920 high, leaving 210 at each end of 2340. The last is wider: 720 high gives a frame
    // 405 wide, leaving 597.5 at each side.
    for (const Case& c : {Case{720, 1600, {0, 160, 720, 1280}}, Case{1080, 2340, {0, 210, 1080, 1920}},
                          Case{1600, 720, {597.5f, 0, 405, 720}}}) {
        const std::array<Rect, 4> bars = Renderer::LetterboxBars(c.frame, c.width, c.height);
        float area = c.frame.width * c.frame.height;
        for (const Rect& bar : bars) area += bar.width * bar.height;
        // An equal area alone could hide a gap made up for by an overlap, so the edges of the top
        // and bottom bars are checked as well.
        EXPECT_FLOAT_EQ(area, c.width * c.height) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(bars[0].yMax(), c.frame.y) << "the top bar meets the frame";
        EXPECT_FLOAT_EQ(bars[1].y, c.frame.yMax()) << "the bottom bar meets the frame";
    }
}

}  // namespace engine
