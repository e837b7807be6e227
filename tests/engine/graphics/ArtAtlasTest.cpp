#include "engine/graphics/ArtAtlas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/SceneRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A picture whose edge texels all differ, with a see-through corner, so that a copy that samples
// beyond its edges, or a neighbour's texels, shows.
PixelCanvas Checked(int width, int height, uint8_t seed) {
    PixelCanvas picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, Color32(uint8_t(seed + x * 37), uint8_t(seed + y * 53), uint8_t(x * y * 11), 255));
        }
    }
    picture.SetPixel(0, 0, Color32(0, 0, 0, 0));
    return picture;
}

class ArtAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = Renderer::CreateWindowed({.title = "test", .width = 450, .height = 800});
        ASSERT_NE(window, nullptr);
        atlas.emplace(*window);
    }

    // The captured frame (reference size) of one copy of the picture, scaled and placed off the
    // pixel grid, over a grey backdrop.
    std::vector<Color32> FrameOf(const Texture& texture, Rect source, Rect destination) {
        window->CaptureNextFrame();
        window->Clear(Color::Hex(0x808080));
        window->Draw(texture, source, destination);
        window->Present();
        std::vector<Color32> pixels;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) pixels.push_back(window->ReadPixel(x, y));
        }
        return pixels;
    }

    std::unique_ptr<Renderer> window;
    std::optional<ArtAtlas> atlas;
};

// Drawn from a page, scaled up and down with either filter, a picture looks as it does from a
// texture of its own: its ring of edge texels stands for the edge its own texture repeats.
TEST_F(ArtAtlasTest, APictureInAPageLooksAsItsOwnTextureDoes) {
    for (const TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Linear}) {
        std::vector<Sprite> neighbours;
        for (uint8_t seed = 0; seed < 4; ++seed) neighbours.push_back(*atlas->Place(Checked(7, 5, seed * 60), filter, 0));
        const PixelCanvas picture = Checked(9, 6, 17);
        const Sprite placed = *atlas->Place(picture, filter, 0);
        ASSERT_EQ(placed.texture, neighbours[0].texture) << "one page";
        EXPECT_NE(placed.source.x, 0.0f);
        const auto own = window->CreateTexture(picture, filter);
        for (const Rect destination : {Rect{3.3f, 4.6f, 37.1f, 23.9f}, Rect{1.5f, 2.25f, 5.7f, 3.8f}}) {
            EXPECT_EQ(FrameOf(*placed.texture, placed.source, destination),
                      FrameOf(*own, {0, 0, 9, 6}, destination))
                << (filter == TextureFilter::Linear ? "linear " : "nearest ") << destination.width;
        }
    }
}

// A page that fills up is joined by another; a page goes when the last sprite of its pictures
// lets go; groups and filters never share a page.
TEST_F(ArtAtlasTest, PagesAreAddedWhenFullAndGoWithTheirLastPicture) {
    const int side = ArtAtlas::LARGEST_SIDE;
    const int perPage = (ArtAtlas::PAGE_WIDTH / (side + 2)) * (ArtAtlas::PAGE_HEIGHT / (side + 2));
    std::vector<Sprite> first, second;
    for (int i = 0; i < perPage; ++i) first.push_back(*atlas->Place(Checked(side, side, 1), TextureFilter::Nearest, 0));
    EXPECT_EQ(atlas->Pages(), 1u);
    second.push_back(*atlas->Place(Checked(side, side, 2), TextureFilter::Nearest, 0));
    EXPECT_EQ(atlas->Pages(), 2u) << "a full page is joined by a new one";
    EXPECT_NE(second[0].texture, first[0].texture);
    EXPECT_EQ(second[0].source.x, 1.0f);
    Sprite small = *atlas->Place(Checked(4, 4, 3), TextureFilter::Nearest, 0);
    EXPECT_EQ(small.texture, first[0].texture) << "the full page's last columns still take a small picture";
    const Sprite otherGroup = *atlas->Place(Checked(4, 4, 3), TextureFilter::Nearest, 1);
    const Sprite otherFilter = *atlas->Place(Checked(4, 4, 3), TextureFilter::Linear, 0);
    EXPECT_NE(otherGroup.texture, small.texture);
    EXPECT_NE(otherFilter.texture, small.texture);
    EXPECT_EQ(atlas->Pages(), 4u);

    first.clear();
    EXPECT_EQ(atlas->Pages(), 4u) << "another picture still holds the page";
    small = {};
    EXPECT_EQ(atlas->Pages(), 3u) << "the page went with its last picture";
}

// Opaque pictures (drawn without blending) and large ones (a stage's backdrop) keep textures of their own.
TEST(ArtAtlasFitsTest, OnlySmallPicturesThatAreNotWhollyOpaqueGoIntoPages) {
    PixelCanvas opaque(16, 16, Color32(10, 20, 30, 255));
    EXPECT_FALSE(ArtAtlas::Fits(opaque));
    opaque.SetPixel(3, 3, Color32(10, 20, 30, 200));
    EXPECT_TRUE(ArtAtlas::Fits(opaque));
    EXPECT_FALSE(ArtAtlas::Fits(PixelCanvas(ArtAtlas::LARGEST_SIDE + 1, 8)));
    EXPECT_FALSE(ArtAtlas::Fits(PixelCanvas(0, 0)));
}

// What a page knows of each picture: its opaque part hides what lies beneath, its seen part is
// what a copy can change, both from that picture alone.
TEST_F(ArtAtlasTest, APageAnswersOpaqueAndSeenPartsPerPicture) {
    PixelCanvas solid(10, 8, Color32(1, 2, 3, 255));
    solid.SetPixel(0, 0, Color32(0, 0, 0, 0));
    PixelCanvas sparse(12, 12);
    sparse.SetPixel(5, 6, Color32(9, 9, 9, 255));
    const Sprite a = *atlas->Place(solid, TextureFilter::Nearest, 0);
    const Sprite b = *atlas->Place(sparse, TextureFilter::Nearest, 0);
    ASSERT_EQ(a.texture, b.texture);
    const SDL_Rect as{int(a.source.x), int(a.source.y), 10, 8}, bs{int(b.source.x), int(b.source.y), 12, 12};
    const SDL_Rect solidPart = a.texture->OpaquePart(as);
    EXPECT_EQ(solidPart.w * solidPart.h, 9 * 8) << "all but the see-through corner's column or row";
    const SDL_Rect sparseSeen = b.texture->Seen(bs);
    const SDL_Rect dot{bs.x + 5, bs.y + 6, 1, 1};
    EXPECT_TRUE(SDL_RectEquals(&sparseSeen, &dot));
    const SDL_Rect sparsePart = b.texture->OpaquePart(bs);
    EXPECT_EQ(sparsePart.w * sparsePart.h, 1);
}

// In a window, Picture hands out atlas sprites; each picture's holders are its own, so that
// ForgetUnusedArt drops the unheld pictures of a page others still use.
TEST(SceneRendererPictureTest, PicturesShareAPageAndAreForgottenOneByOne) {
    auto window = Renderer::CreateWindowed({.title = "test", .width = 450, .height = 800});
    ASSERT_NE(window, nullptr);
    SceneRenderer scene(*window);
    const size_t pagesBefore = scene.AtlasPages();
    int drawn = 0;
    auto draw = [&] { ++drawn; return Checked(20, 20, 5); };
    Sprite kept = scene.Picture("passing/kept", draw, TextureFilter::Nearest, 1);
    scene.Picture("passing/dropped", draw, TextureFilter::Nearest, 1);
    EXPECT_EQ(scene.AtlasPages(), pagesBefore + 1);
    EXPECT_EQ(scene.Picture("passing/dropped", draw, TextureFilter::Nearest, 1).texture, kept.texture);
    EXPECT_EQ(drawn, 2) << "drawn once per key";
    scene.ForgetUnusedArt("passing/");
    scene.Picture("passing/kept", draw, TextureFilter::Nearest, 1);
    EXPECT_EQ(drawn, 2) << "a held picture stays";
    scene.Picture("passing/dropped", draw, TextureFilter::Nearest, 1);
    EXPECT_EQ(drawn, 3) << "an unheld one was forgotten";
}

}  // namespace
}  // namespace engine
