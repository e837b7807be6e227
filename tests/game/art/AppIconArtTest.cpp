#include <gtest/gtest.h>

#include "game/art/AppIconArt.h"

namespace game {
namespace {

// Launchers cut the icon to their own shape: every pixel must be opaque (no see-through corners),
// and the hero must sit whole inside the middle, with sky all round it.
TEST(AppIconArtTest, FillsTheSquareAndKeepsTheHeroInsideTheSafeMiddle) {
    for (const int size : {192, 512}) {
        SCOPED_TRACE(size);
        const engine::PixelCanvas icon = AppIconArt::Draw(size);
        ASSERT_EQ(icon.Width(), size);
        ASSERT_EQ(icon.Height(), size);
        int heroPixels = 0, outsideMiddle = 0;
        const engine::Color32 sky = icon.GetPixel(size / 2, 1);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const engine::Color32 pixel = icon.GetPixel(x, y);
                ASSERT_EQ(pixel.a, 255) << x << "," << y;
                const engine::Color32 row = icon.GetPixel(0, y);
                const bool hero = pixel.r != row.r || pixel.g != row.g || pixel.b != row.b;
                if (!hero) continue;
                ++heroPixels;
                const bool middle = x > size * 0.2 && x < size * 0.8 && y > size * 0.2 && y < size * 0.8;
                if (!middle) ++outsideMiddle;
            }
        }
        EXPECT_GT(heroPixels, size * size / 20);
        EXPECT_EQ(outsideMiddle, 0);
        EXPECT_EQ(icon.GetPixel(size - 1, 1).b, sky.b);
    }
}

}  // namespace
}  // namespace game
