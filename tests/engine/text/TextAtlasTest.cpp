#include "engine/text/TextAtlas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/DirtyArea.h"
#include "engine/text/ShelfPacker.h"

namespace engine {
namespace {

// A run of one colour; its texels stand for a rendered text's.
SurfacePtr RunOf(int width, int height, uint32_t argb = 0xFFFFFFFF) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    return SurfacePtr(surface);
}

SDL_Rect Around(const SDL_Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect common = DirtyArea::Intersection(a, b);
    return common.w > 0 && common.h > 0;
}

TEST(ShelfPackerTest, PlacesWithoutOverlapInShelvesUntilFull) {
    ShelfPacker shelves(100, 50);
    EXPECT_EQ(shelves.Place(40, 20)->y, 0) << "the first shelf";
    const SDL_Point same = *shelves.Place(40, 18);
    EXPECT_EQ(same.x, 40) << "a little lower: beside it, in the same shelf";
    EXPECT_EQ(same.y, 0);
    const SDL_Point lower = *shelves.Place(20, 10);
    EXPECT_EQ(lower.y, 20) << "half as high: a shelf of its own rather than wasting half of one";
    EXPECT_EQ(shelves.Place(30, 20)->y, 30) << "no room beside the first: a third shelf";
    EXPECT_FALSE(shelves.Place(101, 5)) << "wider than the area";
    EXPECT_FALSE(shelves.Place(10, 51)) << "higher than the area";
    const SDL_Point spare = *shelves.Place(20, 10);
    EXPECT_EQ(spare.y, 20) << "beside the other of its height";
    const SDL_Point last = *shelves.Place(40, 12);
    EXPECT_EQ(last.y, 30) << "every row given out: the lowest shelf with room that is high enough";
    EXPECT_EQ(last.x, 30);
    EXPECT_FALSE(shelves.Place(80, 5)) << "no shelf has 80 columns left";
    shelves.Reset();
    EXPECT_EQ(shelves.Place(100, 50)->x, 0) << "everything free again";
}

class TextAtlasTest : public testing::Test {
public:
    // Runs of this size fill a page six at a time (three a shelf, two shelves).
    static constexpr int W = 300, H = 100;

    void SetUp() override {
        renderer = Renderer::CreateHeadless();
        ASSERT_NE(renderer, nullptr);
        atlas = std::make_unique<TextAtlas>(*renderer);
    }

    // Adds runs until both pages are full, in this frame.
    std::vector<RunPicture> FillBothPages(const std::string& prefix) {
        std::vector<RunPicture> pictures;
        for (int i = 0; i < 12; ++i) pictures.push_back(atlas->Add(prefix + std::to_string(i), RunOf(W, H)));
        return pictures;
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextAtlas> atlas;
};

TEST_F(TextAtlasTest, RunsSharePagesAndAreFoundAgain) {
    const std::vector<RunPicture> pictures = FillBothPages("run");
    std::set<const Texture*> pages;
    for (const RunPicture& picture : pictures) pages.insert(picture.texture.get());
    EXPECT_EQ(pages.size(), 2u) << "twelve runs, two textures";
    EXPECT_EQ(atlas->Pages(), TextAtlas::PAGES);
    EXPECT_EQ(atlas->StoredPixels(), TextAtlas::PAGES * Texture::StoredPixels(TextAtlas::PAGE_WIDTH, TextAtlas::PAGE_HEIGHT));
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].source.w, W);
        EXPECT_EQ(pictures[i].source.h, H);
        const auto found = atlas->Find("run" + std::to_string(i));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->texture, pictures[i].texture);
        EXPECT_TRUE(SDL_RectEquals(&found->source, &pictures[i].source));
    }
    EXPECT_FALSE(atlas->Find("never added"));
    renderer->Clear(Color::Black());
    EXPECT_TRUE(atlas->Find("run0")) << "runs outlive their frame while there is room";
    EXPECT_EQ(atlas->Stats().runsForgotten, 0u);
}

// Linear filtering reads a texel beyond a copy's source on every side: that texel must be a copy of
// the run's own edge (what a texture of its own gives, clamped), never a neighbour's.
TEST_F(TextAtlasTest, EachRunLiesInARingOfItsOwnEdgeTexels) {
    std::vector<RunPicture> pictures;
    for (int i = 0; i < 8; ++i) {
        SurfacePtr run = RunOf(20 + i, 10, 0x40FFFFFF);
        const SDL_Rect firstColumn{0, 0, 1, run->h}, lastRow{0, run->h - 1, run->w, 1};
        SDL_FillRect(run.get(), &firstColumn, 0xFFFFFFFF);  // edges of their own
        SDL_FillRect(run.get(), &lastRow, 0x80FFFFFF);
        pictures.push_back(atlas->Add("run" + std::to_string(i), std::move(run)));
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_FALSE(Overlap(Around(pictures[i].source, TextAtlas::RING), Around(pictures[j].source, TextAtlas::RING)))
                << "runs " << i << " and " << j;
        }
    }
    // The page drawn as it is, run and ring, over black: white texels show their alpha as grey.
    const RunPicture& run = pictures[3];
    const SDL_Rect ringed = Around(run.source, 1);
    renderer->Clear(Color::Black());
    renderer->Draw(*run.texture, {float(ringed.x), float(ringed.y), float(ringed.w), float(ringed.h)},
                   {0, 0, float(ringed.w), float(ringed.h)});
    auto grey = [&](int x, int y) { return int(renderer->ReadPixel(x + 1, y + 1).r); };  // run coordinates
    const int w = run.source.w, h = run.source.h;
    EXPECT_EQ(grey(-1, 3), grey(0, 3)) << "left of the run, its first column";
    EXPECT_NEAR(grey(-1, 3), 255, 1);
    EXPECT_EQ(grey(w, 3), grey(w - 1, 3)) << "right of it, its last column";
    EXPECT_NEAR(grey(w, 3), 64, 1);
    EXPECT_EQ(grey(5, -1), grey(5, 0)) << "above, its first row";
    EXPECT_EQ(grey(5, h), grey(5, h - 1)) << "below, its last row";
    EXPECT_NEAR(grey(5, h), 128, 1);
    EXPECT_EQ(grey(-1, h), grey(0, h - 1)) << "the corners, its corners";
    EXPECT_EQ(grey(w, -1), grey(w - 1, 0));
}

// A window compares a frame's draws with the last frame shown by texture and texels: texels given to
// another run must come under another texture, while the old one is still held by the shown frame.
TEST_F(TextAtlasTest, APageMadeOverIsANewTextureAndForgetsItsRuns) {
    const std::vector<RunPicture> first = FillBothPages("old");
    renderer->Clear(Color::Black());
    const RunPicture added = atlas->Add("new", RunOf(W, H));
    EXPECT_EQ(atlas->Stats().pagesMadeOver, 1u);
    EXPECT_EQ(atlas->Pages(), TextAtlas::PAGES) << "no more pages than before";
    EXPECT_TRUE(SDL_RectEquals(&added.source, &first[0].source)) << "the oldest page's first place again";
    EXPECT_NE(added.texture, first[0].texture) << "under a new texture";
    EXPECT_EQ(first[0].texture->Handle(), nullptr) << "the old one draws nothing";
    EXPECT_NE(added.texture->Handle(), nullptr);
    EXPECT_FALSE(atlas->Find("old0")) << "the page's runs are forgotten";
    EXPECT_TRUE(atlas->Find("old11")) << "the other page's are kept";
    EXPECT_EQ(atlas->Stats().runsForgotten, 6u);
}

// The same in a window: a run drawn where the page's old run was drawn, from the same texels, is a
// change to show.
TEST(TextAtlasWindowTest, ARunInAPageMadeOverIsShownThoughItsTexelsAndPlaceAreTheOld) {
    auto window = Renderer::CreateWindowed({.title = "test", .width = 450, .height = 800});
    ASSERT_NE(window, nullptr);
    TextAtlas atlas(*window);
    auto frame = [&](const char* key, uint32_t argb) {
        window->Clear(Color::Black());
        const RunPicture run = atlas.Add(key, RunOf(TextAtlasTest::W, TextAtlasTest::H, argb));
        const SDL_Rect& s = run.source;
        window->Draw(*run.texture, {float(s.x), float(s.y), float(s.w), float(s.h)}, {0, 0, float(s.w), float(s.h)});
        window->Present();
        return run;
    };
    const RunPicture red = frame("red", 0xFFFF0000);
    for (int i = 1; i < 12; ++i) atlas.Add("filler" + std::to_string(i), RunOf(TextAtlasTest::W, TextAtlasTest::H));
    const RunPicture green = frame("green", 0xFF00FF00);
    ASSERT_EQ(atlas.Stats().pagesMadeOver, 1u);
    ASSERT_TRUE(SDL_RectEquals(&red.source, &green.source));
    SDL_Surface* shown = SDL_GetWindowSurface(window->Window());
    Color32 pixel(0, 0, 0);
    SDL_GetRGB(static_cast<const uint32_t*>(shown->pixels)[size_t(20) * (shown->pitch / 4) + 20], shown->format, &pixel.r,
               &pixel.g, &pixel.b);
    EXPECT_EQ(pixel, Color32(0, 255, 0));
}

// A frame's draws are replayed at its end and its runs drawn again next frame: what a frame has
// drawn stays, and a run that finds no room meanwhile gets a texture of its own for the time being.
TEST_F(TextAtlasTest, AFramesRunsAreNeverForgottenWithinIt) {
    renderer->Clear(Color::Black());
    const std::vector<RunPicture> first = FillBothPages("a");
    std::vector<RunPicture> standIns;
    for (int i = 0; i < 3; ++i) standIns.push_back(atlas->Add("b" + std::to_string(i), RunOf(W, H)));
    EXPECT_EQ(atlas->Stats().pagesMadeOver, 0u) << "both pages were drawn from in this frame";
    EXPECT_EQ(atlas->Stats().standIns, 3u);
    for (const RunPicture& standIn : standIns) {
        EXPECT_EQ(standIn.texture->Width(), W) << "a texture of its own";
        EXPECT_EQ(standIn.source.x, 0);
    }
    for (int i = 0; i < 12; ++i) {
        const auto found = atlas->Find("a" + std::to_string(i));
        ASSERT_TRUE(found) << i;
        EXPECT_EQ(found->texture, first[size_t(i)].texture);
    }
    EXPECT_EQ(atlas->Stats().runsForgotten, 0u);

    // The next frame makes a page over before drawing anything, and the stand-ins move into it.
    renderer->Clear(Color::Black());
    const auto moved = atlas->Find("b0");
    ASSERT_TRUE(moved);
    EXPECT_EQ(atlas->Stats().pagesMadeOver, 1u);
    EXPECT_NE(moved->texture, standIns[0].texture);
    EXPECT_EQ(moved->texture->Width(), TextAtlas::PAGE_WIDTH) << "now in a page";
    EXPECT_EQ(atlas->Find("b1")->texture, moved->texture);
    EXPECT_EQ(atlas->Find("b2")->texture, moved->texture);
    EXPECT_EQ(atlas->StoredPixels(), TextAtlas::PAGES * Texture::StoredPixels(TextAtlas::PAGE_WIDTH, TextAtlas::PAGE_HEIGHT))
        << "their own textures let go";
    EXPECT_FALSE(atlas->Find("a0")) << "the page made over forgot its runs";
    EXPECT_TRUE(atlas->Find("a11"));
}

TEST_F(TextAtlasTest, ThePageMadeOverIsTheOneTheLastFrameDrewLeastOf) {
    const std::vector<RunPicture> first = FillBothPages("a");
    renderer->Clear(Color::Black());
    for (int i : {0, 1, 2, 9}) atlas->Find("a" + std::to_string(i));  // three runs of the first page, one of the second
    renderer->Clear(Color::Black());
    const RunPicture added = atlas->Add("new", RunOf(W, H));
    EXPECT_EQ(atlas->Stats().pagesMadeOver, 1u);
    EXPECT_NE(added.texture, first[0].texture);
    EXPECT_TRUE(atlas->Find("a1")) << "the first page is kept";
    EXPECT_FALSE(atlas->Find("a9")) << "the second is made over, though it was made later";

    renderer->Clear(Color::Black());
    atlas->Find("a0");
    atlas->Add("newer", RunOf(W, H));  // the second page has room
    for (int i = 0; i < 5; ++i) atlas->Add("more" + std::to_string(i), RunOf(W, H));
    EXPECT_EQ(atlas->Stats().pagesMadeOver, 1u) << "both drawn from in this frame: the last one waits";
    EXPECT_EQ(atlas->Stats().standIns, 1u);
}

// A run too large for a page keeps a texture of its own; such textures are let go beyond their
// bound, the one drawn longest ago first, never one drawn in this frame.
TEST_F(TextAtlasTest, RunsTooLargeForAPageKeepTexturesOfTheirOwn) {
    struct Case {
        const char* why;
        int width, height;
    };
    for (const Case& large : {Case{"too wide", TextAtlas::PAGE_WIDTH - 1, 10}, Case{"too high", 10, TextAtlas::PAGE_HEIGHT - 1}}) {
        const RunPicture picture = atlas->Add(large.why, RunOf(large.width, large.height));
        EXPECT_EQ(picture.texture->Width(), large.width) << large.why;
        EXPECT_EQ(picture.texture->Height(), large.height) << large.why;
        EXPECT_EQ(picture.source.x, 0) << large.why;
    }
    EXPECT_EQ(atlas->Pages(), 0u);
    EXPECT_EQ(atlas->Stats().standIns, 0u) << "not for want of room";

    // Four of these fit the bound, five do not.
    const size_t each = Texture::StoredPixels(1100, 10);
    ASSERT_LE(4 * each, TextAtlas::OWN_TEXTURE_PIXELS);
    ASSERT_GT(5 * each, TextAtlas::OWN_TEXTURE_PIXELS);
    auto wide = [](int i) { return "wide" + std::to_string(i); };
    renderer->Clear(Color::Black());
    for (int i = 0; i < 5; ++i) atlas->Add(wide(i), RunOf(1100, 10));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(atlas->Find(wide(i))) << "all drawn in this frame";
    EXPECT_FALSE(atlas->Find("too wide")) << "drawn in the frame before";

    renderer->Clear(Color::Black());
    atlas->Find(wide(4));  // the frame starts by letting the first go
    atlas->Add(wide(5), RunOf(1100, 10));
    EXPECT_FALSE(atlas->Find(wide(0)));
    EXPECT_FALSE(atlas->Find(wide(1))) << "of those drawn longest ago, the one added first";
    for (int i = 2; i < 6; ++i) EXPECT_TRUE(atlas->Find(wide(i))) << i;
    EXPECT_EQ(atlas->StoredPixels(), 4 * each);
}

TEST_F(TextAtlasTest, ARunThatCannotBeRenderedIsRemembered) {
    const RunPicture none = atlas->Add("unrenderable", nullptr);
    EXPECT_EQ(none.texture, nullptr);
    const auto found = atlas->Find("unrenderable");
    ASSERT_TRUE(found) << "so it is not tried again";
    EXPECT_EQ(found->texture, nullptr);
}

}  // namespace
}  // namespace engine
