#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr const char* SAMPLE = "용사 Heroes 1,234!";

// Fitting texts to their boxes tries many sizes: the faces kept open stay bounded, and the face
// in steady use is never the one given to another size.
TEST(FontTest, FacesBeyondTheBoundServeNewSizesNeverTheOneInUse) {
    const auto font = Font::OpenHangul();
    ASSERT_NE(font, nullptr) << "no Hangul font installed";
    TTF_Font* body = font->Face(24);
    ASSERT_NE(body, nullptr);
    const int bodyWidth = font->MeasureWidth(SAMPLE, 24);
    for (int size = 1; size <= 60; ++size) {
        EXPECT_NE(font->Face(size, Font::BOLD), nullptr) << size;
        EXPECT_NE(font->Face(size, 0, 2), nullptr) << size;
        EXPECT_EQ(font->Face(24), body) << "the face in use stays open";
        EXPECT_LE(font->OpenFaces(), Font::MAX_OPEN_FACES);
    }
    EXPECT_EQ(font->MeasureWidth(SAMPLE, 24), bodyWidth);
    EXPECT_GT(font->MeasureWidth(SAMPLE, 3), 0) << "a size given up comes back";
    EXPECT_GT(font->Stats().facesResized, 0u) << "faces of a look are set to new sizes, not reopened";
    EXPECT_LE(font->Stats().facesOpened, Font::MAX_OPEN_FACES);
}

std::vector<uint8_t> Pixels(TTF_Font* face) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, SAMPLE, SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    std::vector<uint8_t> pixels(size_t(surface->pitch) * surface->h + 8);
    std::memcpy(pixels.data(), &surface->w, 4), std::memcpy(pixels.data() + 4, &surface->h, 4);
    std::memcpy(pixels.data() + 8, surface->pixels, pixels.size() - 8);
    SDL_FreeSurface(surface);
    return pixels;
}

// A face set to a new size measures and draws exactly as a face opened at that size (one left at
// its old size, or with the old size's metrics, would draw texts too big or too small).
TEST(FontTest, AFaceSetToANewSizeDrawsAsOneOpenedAtIt) {
    const auto shared = Font::OpenHangul();
    ASSERT_NE(shared, nullptr) << "no Hangul font installed";
    struct Look {
        int style, outline;
    };
    for (Look look : {Look{0, 0}, Look{Font::BOLD, 0}, Look{Font::ITALIC, 0}, Look{Font::BOLD, 3}}) {
        for (int size : {40, 9, 24, 13}) {
            // More sizes of this look than faces are kept, so the size asked for is served by a face set to it.
            for (int other = 50; other < 50 + int(Font::MAX_OPEN_FACES); ++other) shared->Face(other, look.style, look.outline);
            const auto fresh = Font::OpenHangul();
            ASSERT_NE(fresh, nullptr);
            SCOPED_TRACE(testing::Message() << "size " << size << " style " << look.style << " outline " << look.outline);
            const size_t resized = shared->Stats().facesResized;
            const std::vector<uint8_t> drawn = Pixels(shared->Face(size, look.style, look.outline));
            EXPECT_GT(shared->Stats().facesResized, resized);
            ASSERT_FALSE(drawn.empty());
            EXPECT_EQ(drawn, Pixels(fresh->Face(size, look.style, look.outline)));
            if (look.outline == 0) {
                shared->Face(51, look.style);
                EXPECT_EQ(shared->MeasureWidth(SAMPLE, size, look.style), fresh->MeasureWidth(SAMPLE, size, look.style));
            }
            if (look.style == 0) {
                for (auto metric : {&Font::Ascent, &Font::Height, &Font::LineSkip}) {
                    shared->Face(52);
                    EXPECT_EQ(((*shared).*metric)(size), ((*fresh).*metric)(size));
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
