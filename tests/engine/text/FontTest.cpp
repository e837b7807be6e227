#include "engine/text/Font.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Fitting texts to their boxes tries many sizes: the faces kept open stay bounded, and the face
// in steady use is never the one closed.
TEST(FontTest, FacesBeyondTheBoundCloseTheOneUsedLongestAgo) {
    const auto font = Font::OpenHangul();
    ASSERT_NE(font, nullptr) << "no Hangul font installed";
    TTF_Font* body = font->Face(24);
    ASSERT_NE(body, nullptr);
    for (int size = 1; size <= 60; ++size) {
        EXPECT_NE(font->Face(size, Font::BOLD), nullptr) << size;
        EXPECT_EQ(font->Face(24), body) << "the face in use stays open";
        EXPECT_LE(font->OpenFaces(), Font::MAX_OPEN_FACES);
    }
    EXPECT_GT(font->MeasureWidth("용사 Heroes", 3), 0) << "a closed size opens again";
}

}  // namespace
}  // namespace engine
