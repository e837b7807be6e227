// The log's bounds: one huge value never makes a huge line, and the file never grows without end.
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_);
        Log::SetQuiet(true);
        Log::SetFile(path_.string());
    }
    void TearDown() override {
        // The log is taken off the path before the folder is removed.
        Log::SetFile({});
        Log::SetQuiet(false);
        fs::remove_all(folder_);
    }

    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path folder_ = fs::temp_directory_path() / ("herofold-logtest-" + std::to_string(getpid()));
    const fs::path path_ = folder_ / "herofold.log";
};

TEST_F(LogTest, HugeValueBecomesItsStartAndItsLength) {
    Log::Error("The saved game cannot be read: " + std::string(50'000'000, 'x'));
    EXPECT_LT(fs::file_size(path_), Log::MAX_LINE_BYTES + 100);
    std::ifstream file(path_);
    std::string line;
    std::getline(file, line);
    // The message before the filler is 31 bytes long, so the whole is 50,000,000 + 31.
    EXPECT_NE(line.find("(50000031 bytes in all)"), std::string::npos);
}

TEST_F(LogTest, BoundedTextNeverCutsACharacterInTwo) {
    const std::string korean = "저장";  // three bytes each
    EXPECT_EQ(Log::Bounded(korean, 6), korean);
    // Byte 4 lies inside the second character, so the cut falls back to 3; a limit of 2 keeps no
    // character at all. The note gives the full length and isn't counted against the limit.
    EXPECT_EQ(Log::Bounded(korean, 4), "저… (6 bytes in all)");
    EXPECT_EQ(Log::Bounded(korean, 2), "… (6 bytes in all)");
}

TEST_F(LogTest, FullFileIsKeptAsTheOlderOneAndANewOneStarts) {
    const std::string line(1000, 'l');
    // At least 2.5 million bytes in all, enough to fill the file and start a new one.
    for (int i = 0; i < 2500; ++i) Log::Info(line);
    EXPECT_TRUE(fs::exists(folder_ / "herofold.log.1"));
    EXPECT_LE(fs::file_size(folder_ / "herofold.log.1"), static_cast<uintmax_t>(Log::MAX_FILE_BYTES) + 2000);
    EXPECT_LT(fs::file_size(path_), static_cast<uintmax_t>(Log::MAX_FILE_BYTES));
}

}  // namespace
}  // namespace engine
