#include "engine/net/CurlLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using engine::CurlLibrary;

bool CurlIsMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(CurlLibrary::FILE_NAME) != std::string::npos) return true;
    }
    return false;
}

TEST(CurlLibraryTest, LoadedWhileHeldAndSharedThenUnloaded) {
    ASSERT_FALSE(CurlIsMapped()) << "the game must not link libcurl: it is loaded only while used";
    std::string error;
    auto first = CurlLibrary::Acquire(error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(CurlIsMapped());
    auto second = CurlLibrary::Acquire(error);
    EXPECT_EQ(first, second) << "transfers under way share one library";
    first.reset();
    EXPECT_TRUE(CurlIsMapped());
    second.reset();
    EXPECT_FALSE(CurlIsMapped());

    // And it loads again for the next request.
    auto again = CurlLibrary::Acquire(error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_NE(again->easyInit, nullptr);
}

TEST(CurlLibraryTest, AMissingLibraryIsNamed) {
    std::string error;
    EXPECT_EQ(CurlLibrary::Acquire(error, "libcurl-missing.so.4"), nullptr);
    EXPECT_NE(error.find("libcurl-missing.so.4"), std::string::npos) << error;
    EXPECT_FALSE(CurlIsMapped());
}

}  // namespace
