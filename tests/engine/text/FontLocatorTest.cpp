/*
 * Checks which font files FontLocator picks through Fontconfig, and what Font makes of the result
 * when a Hangul font, or any font, is lacking. The first tests use the fonts installed on the
 * machine; later ones narrow Fontconfig to chosen folders with OnlyFontsIn, which writes a
 * configuration and has it loaded. That configuration holds for the whole process, so the object
 * must live as long as the lookups it is meant for, and its destructor loads the usual one again.
 */
#include "engine/text/FontLocator.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    // The counterpart: a common letter is found, so the refusal above is due to the character and
    // not to the lookup.
    EXPECT_TRUE(FontLocator::FindCovering({"sans-serif"}, U'A'));
}

// Fontconfig told to see only the given folders, for as long as it lives.
class OnlyFontsIn {
public:
    // The process id in the file name keeps test processes running side by side from overwriting
    // each other's configuration.
    explicit OnlyFontsIn(const std::vector<std::string>& folders)
        : config_(std::filesystem::temp_directory_path() / ("herofold-fonts-" + std::to_string(getpid()) + ".conf")) {
        std::ofstream file(config_);
        file << "<?xml version=\"1.0\"?><fontconfig>";
        for (const std::string& folder : folders) file << "<dir>" << folder << "</dir>";
        // A cache folder of its own keeps this short-lived setup out of the user's font cache, and
        // lets the destructor delete it whole.
        file << "<cachedir>" << config_.string() << ".cache</cachedir></fontconfig>";
        // The text must be on disk, and the variable set, before Fontconfig is initialized again,
        // as that is when it reads them.
        file.close();
        setenv("FONTCONFIG_FILE", config_.c_str(), 1);
        FcInitReinitialize();
    }
    ~OnlyFontsIn() {
        // Cleared before the reload, which would otherwise read the temporary configuration once
        // more.
        unsetenv("FONTCONFIG_FILE");
        FcInitReinitialize();
        // With an error code the removals report failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove(config_, ignored);
        std::filesystem::remove_all(config_.string() + ".cache", ignored);
    }

private:
    std::filesystem::path config_;
};

TEST(FontLocatorTest, WithoutAHangulFontTheLatinTextIsStillDrawn) {
    const std::string latin = "/usr/share/fonts/truetype/dejavu";
    if (!std::filesystem::exists(latin)) GTEST_SKIP() << "needs the DejaVu fonts (fonts-dejavu-core)";
    const OnlyFontsIn fonts({latin});
    // DejaVu has no Hangul, so this lookup comes back empty while FindTextFont falls back to a
    // Latin font, which OpenHangul then opens too.
    EXPECT_FALSE(FontLocator::FindHangulFont(false));
    const auto file = FontLocator::FindTextFont(false);
    ASSERT_TRUE(file);
    EXPECT_NE(file->path.find("dejavu"), std::string::npos) << file->path;
    auto font = Font::OpenHangul();
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->MeasureWidth("Start", 32), 0);
}

TEST(FontLocatorTest, WithoutAnyFontNothingIsDrawnAndTheMessageSaysWhatToInstall) {
    // A folder that does not exist leaves Fontconfig with no fonts at all, so the Latin fallback
    // fails as well.
    const OnlyFontsIn fonts({"/nonexistent-fonts"});
    EXPECT_FALSE(FontLocator::FindTextFont(false));
    EXPECT_EQ(Font::OpenHangul(), nullptr);
    // The Hangul font is missing in both cases, so both messages must name it and its package;
    // DejaVu Sans is required only where no Latin font was found either.
    for (const bool latinFound : {false, true}) {
        const std::string message = FontLocator::MissingFontsMessage(latinFound);
        EXPECT_NE(message.find("NanumGothic"), std::string::npos) << message;
        EXPECT_NE(message.find("apt-get install fonts-nanum"), std::string::npos) << message;
    }
    EXPECT_NE(FontLocator::MissingFontsMessage(false).find("DejaVu Sans"), std::string::npos);
}

TEST(FontLocatorTest, FontRefusesAFileThatIsNotAFont) {
    EXPECT_EQ(Font::Open({"/nonexistent/font.ttf", 0}), nullptr);
}

}  // namespace
}  // namespace engine
