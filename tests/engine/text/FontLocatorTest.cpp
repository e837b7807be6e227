#include "engine/text/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/Font.h"

namespace engine {
namespace {

TEST(FontLocatorTest, FindsAnInstalledHangulFontThatOpens) {
    for (bool bold : {false, true}) {
        const auto file = FontLocator::FindHangulFont(bold);
        ASSERT_TRUE(file) << "install " << FontLocator::FONT_PACKAGE;
        EXPECT_TRUE(std::filesystem::exists(file->path)) << file->path;
    }
    auto font = Font::OpenHangul();
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->MeasureWidth("용사", 32), 0);
}

TEST(FontLocatorTest, RejectsMatchesThatLackTheCharacter) {
    // Fontconfig matches these patterns with some font, but no font holds a
    // private-use character of the last plane.
    EXPECT_FALSE(FontLocator::FindCovering({"NanumGothic", ":lang=ko", "sans-serif"}, U'\U0010FFFD'));
    EXPECT_TRUE(FontLocator::FindCovering({"sans-serif"}, U'A'));
}

TEST(FontLocatorTest, FontRefusesAFileThatIsNotAFont) {
    EXPECT_EQ(Font::Open({"/nonexistent/font.ttf", 0}), nullptr);
}

}  // namespace
}  // namespace engine
