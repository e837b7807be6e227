/*
 * Checks that loading curl by a file name that does not exist returns null with an error
 * containing that name, and leaves curl unmapped.
 */
#include "engine/net/CurlLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using engine::CurlLibrary;

// Linux lists each mapped file's path in /proc/self/maps, so a substring search is enough.
bool CurlIsMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(CurlLibrary::FILE_NAME) != std::string::npos) return true;
    }
    return false;
}

TEST(CurlLibraryTest, AMissingLibraryIsNamed) {
    ASSERT_FALSE(CurlIsMapped()) << "the game must not link libcurl: only its page fetch's process loads it";
    std::string error;
    EXPECT_EQ(CurlLibrary::Load(error, "libcurl-missing.so.4"), nullptr);
    EXPECT_NE(error.find("libcurl-missing.so.4"), std::string::npos) << error;
    EXPECT_FALSE(CurlIsMapped());
}

}  // namespace
