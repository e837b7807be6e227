/*
 * Writes a file of known bytes and reads it back through the SDL_RWops that FontFileReader::Open
 * returns, comparing the count, the bytes and the position after each read. One reader serves the
 * whole list, so each read meets whatever the reads before it left buffered. Seeks from the end
 * and from the current position, refused operations and a missing file follow.
 */
#include "engine/text/FontFileReader.h"

#include <SDL_rwops.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// FreeType seeks and reads in small pieces all over the file: every read, within the block held,
// across its edge, larger than it, or past the file's end, gives exactly the file's bytes.
TEST(FontFileReaderTest, ReadsGiveTheFilesBytesWhereverTheyFall) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "herofold-font-reader-test.bin";
    std::vector<char> content(10000);
    // i * 7 alone repeats every 256 bytes; i / 251 shifts the pattern, so bytes from a wrong block
    // do not match. Byte 0 is 0, byte 256 is 1 and byte 4096 is 16.
    for (size_t i = 0; i < content.size(); ++i) content[i] = char(uint8_t(i * 7 + i / 251));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it.
    std::ofstream(path, std::ios::binary).write(content.data(), std::streamsize(content.size()));

    SDL_RWops* reader = FontFileReader::Open(path.string());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(SDL_RWsize(reader), Sint64(content.size()));
    struct Read {
        Sint64 at;
        size_t length;
    };
    for (const Read read : {Read{0, 4}, Read{10, 20}, Read{4090, 12}, Read{4000, 5000}, Read{8, 4}, Read{8192, 1},
                            Read{9000, 5000}, Read{12000, 4}, Read{0, 10000}}) {
        SCOPED_TRACE(testing::Message() << "at " << read.at << ", " << read.length << " bytes");
        ASSERT_EQ(SDL_RWseek(reader, read.at, RW_SEEK_SET), read.at);
        std::vector<char> got(read.length);
        const size_t count = SDL_RWread(reader, got.data(), 1, read.length);
        // Only what lies before the end can be read: at 9000, 1000 of the 5000 bytes asked for; at
        // 12000, -2000 is raised to 0.
        const size_t expected = size_t(std::clamp<Sint64>(Sint64(content.size()) - read.at, 0, Sint64(read.length)));
        ASSERT_EQ(count, expected);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + std::ptrdiff_t(count), content.begin() + read.at));
        EXPECT_EQ(SDL_RWtell(reader), read.at + Sint64(count));
    }
    EXPECT_EQ(SDL_RWseek(reader, -6, RW_SEEK_END), Sint64(content.size()) - 6);
    // Counts from where the last seek ended: 9994 + 2 = 9996, four bytes before the end.
    EXPECT_EQ(SDL_RWseek(reader, 2, RW_SEEK_CUR), Sint64(content.size()) - 4);
    EXPECT_LT(SDL_RWseek(reader, -1, RW_SEEK_SET), 0) << "before the start";
    EXPECT_EQ(SDL_RWwrite(reader, "x", 1, 1), 0u) << "read only";
    EXPECT_EQ(SDL_RWclose(reader), 0);
    std::filesystem::remove(path);

    EXPECT_EQ(FontFileReader::Open(path.string()), nullptr) << "a file that is not there";
    EXPECT_NE(std::string(SDL_GetError()).find(path.string()), std::string::npos) << SDL_GetError();
}

}  // namespace
}  // namespace engine
