#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/net/PageFetchChild.h"

// Every test program runs headless and keeps its data in a private folder, so
// no test can touch the player's real save.
int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    // The web requests of the code under test run in a process of this program (PageFetchProcess).
    if (engine::PageFetchChild::IsAsked(argc, argv)) return engine::PageFetchChild::Run(argc, argv);
#endif
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dataHome = std::filesystem::temp_directory_path() /
                          ("herofold-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataHome);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(dataHome, ignored);
    return result;
}
