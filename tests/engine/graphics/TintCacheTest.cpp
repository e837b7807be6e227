/*
 * Compares two ways to show a tinted picture: art registered by key, which gets a tinted copy, and
 * a plain texture, tinted while drawing. Both hold the same grey and take the same tint, so their
 * pixels must agree.
 */
#include "engine/graphics/TintCache.h"

#include "tests/engine/graphics/HeadlessFrame.h"

namespace engine::testing {
namespace {

using TintCacheTest = HeadlessFrame;

TEST_F(TintCacheTest, TintedArtLooksLikeATintedDrawAndIsCopiedOnce) {
    auto art = drawing->Art("test.grey", [] { return PixelCanvas(8, 8, Color32(200, 200, 200)); });
    auto plain = renderer->CreateTexture(PixelCanvas(8, 8, Color32(200, 200, 200)), TextureFilter::Linear);
    Canvas& canvas = MakeCanvas();
    Image& fromArt = MakeImage(canvas.transform(), {100, 100, 50, 50}, Color(0.5f, 1, 0.25f));
    fromArt.sprite = Sprite::Whole(art);
    Image& fromPlain = MakeImage(canvas.transform(), {200, 100, 50, 50}, Color(0.5f, 1, 0.25f));
    fromPlain.sprite = Sprite::Whole(plain);
    Frame();
    // Draws again so that a copy made anew for each frame would raise the count checked below.
    Frame();
    const Color32 copied = Pixel(125, 125), tinted = Pixel(225, 125);
    // Channels multiply: 200 × 0.5 = 100, 200 × 1 = 200, 200 × 0.25 = 50.
    EXPECT_NEAR(copied.r, 100, 2);
    EXPECT_NEAR(copied.g, 200, 2);
    EXPECT_NEAR(copied.b, 50, 2);
    EXPECT_NEAR(copied.r, tinted.r, 2);
    EXPECT_NEAR(copied.g, tinted.g, 2);
    EXPECT_NEAR(copied.b, tinted.b, 2);
    EXPECT_EQ(drawing->tints().Copies(), 1u) << "one copy, made once; the plain texture is tinted as drawn";

    fromArt.color = Color(0.5f, 1, 0.25f, 0.5f);  // half see-through over the black background
    Frame();
    // Green is 200 × 0.5 alpha over black, which gives 100.
    EXPECT_NEAR(Pixel(125, 125).g, 100, 3);
}

}  // namespace
}  // namespace engine::testing
