/*
 * Feeds the WAV reader files built in memory, byte by byte, so that a test can state exactly what
 * is right or wrong in them. A builder appends chunks in call order and wraps them in a RIFF
 * header at the end. One test reads a good file and checks that the samples stay in the caller's
 * buffer; the other runs a table of bad files and checks the reason given for each.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A WAV file of chunks, each a tag and its body, after the RIFF WAVE header.
class WavBytes {
public:
    // The tag must have at least four characters, as exactly four are copied. A given length
    // replaces the true one in the header only, which lets a test claim 100 bytes and supply 8.
    WavBytes& Chunk(const char* tag, std::vector<uint8_t> body, std::optional<uint32_t> length = std::nullopt) {
        bytes_.insert(bytes_.end(), tag, tag + 4);
        Put32(length.value_or(uint32_t(body.size())));
        bytes_.insert(bytes_.end(), body.begin(), body.end());
        // RIFF chunks start at even offsets, and the pad byte is not counted in the length. A
        // forced length gets no pad, so the bytes end where the body does.
        if (body.size() % 2 && !length) bytes_.push_back(0);
        return *this;
    }
    // Writes the 16-byte PCM layout, low byte first. For 2 channels, 22050 Hz and 16 bits, a
    // second takes 88200 bytes and a frame 4.
    WavBytes& Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
        std::vector<uint8_t> body;
        const auto put16 = [&](uint16_t v) { body.push_back(uint8_t(v)), body.push_back(uint8_t(v >> 8)); };
        const auto put32 = [&](uint32_t v) { put16(uint16_t(v)), put16(uint16_t(v >> 16)); };
        put16(tag), put16(channels), put32(rate), put32(rate * channels * bits / 8), put16(uint16_t(channels * bits / 8)),
            put16(bits);
        return Chunk("fmt ", body);
    }
    // The RIFF size stays 0, so these tests pass only with a reader that doesn't depend on it.
    std::shared_ptr<const std::vector<uint8_t>> Bytes() const {
        std::vector<uint8_t> file{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
        file.insert(file.end(), bytes_.begin(), bytes_.end());
        return std::make_shared<const std::vector<uint8_t>>(file);
    }

private:
    void Put32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

TEST(WavFileTest, PointsAtTheSamplesPastOtherChunks) {
    const auto bytes = WavBytes()
                           .Chunk("LIST", {'a', 'b', 'c'})  // odd: padded
                           .Format(1, 2, 22050, 16)
                           .Chunk("data", {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F})
                           .Bytes();
    std::string error;
    const std::optional<ClipSamples> samples = WavFile::Read(bytes, error);
    ASSERT_TRUE(samples) << error;
    // Compares the pointers, not the contents: a copy with equal bytes would fail.
    EXPECT_EQ(samples->bytes, bytes) << "the samples are read where they lie";
    EXPECT_EQ(samples->channels, 2);
    EXPECT_EQ(samples->sampleRate, 22050);
    EXPECT_EQ(samples->frames, 2u);
    EXPECT_EQ(samples->At(0, 0), 1);
    EXPECT_EQ(samples->At(0, 1), -1);
    // Frame 1, channel 0 is the byte pair 00 80, low byte first: 0x8000, or -32768 when signed.
    EXPECT_EQ(samples->At(1, 0), -32768);
    EXPECT_EQ(samples->At(1, 1), 32767);
}

TEST(WavFileTest, RefusesWhatItCannotPlayAndSaysWhy) {
    const std::vector<uint8_t> someSamples(8, 0);
    struct Case {
        const char* what;
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        const char* message;
    };
    // The LIST length 0xFFFFFFF0 tests for overflow: its body starts at offset 20, and adding the
    // length in 32 bits would wrap round to 4, back inside the file.
    const std::vector<Case> cases{
        {"empty", std::make_shared<const std::vector<uint8_t>>(), "not a WAV file"},
        {"another RIFF", std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}), "not a WAV file"},
        {"8-bit", WavBytes().Format(1, 1, 22050, 8).Chunk("data", someSamples).Bytes(), "only 16-bit integer PCM"},
        {"float", WavBytes().Format(3, 1, 22050, 32).Chunk("data", someSamples).Bytes(), "only 16-bit integer PCM"},
        {"surround", WavBytes().Format(1, 6, 22050, 16).Chunk("data", someSamples).Bytes(), "6 channels"},
        {"no rate", WavBytes().Format(1, 1, 0, 16).Chunk("data", someSamples).Bytes(), "sample rate of 0"},
        {"samples cut short", WavBytes().Format(1, 1, 22050, 16).Chunk("data", someSamples, 100).Bytes(), "cut short (8 of 100 bytes)"},
        {"no samples", WavBytes().Format(1, 1, 22050, 16).Bytes(), "no data chunk"},
        {"no format", WavBytes().Chunk("data", someSamples).Bytes(), "before their format"},
        {"a chunk past the end", WavBytes().Chunk("LIST", {}, 0xFFFFFFF0u).Bytes(), "no format chunk"},
        {"format cut short", WavBytes().Chunk("fmt ", {1, 0, 1, 0}).Bytes(), "format chunk is cut short"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::Read(c.bytes, error)) << c.what;
        // Only a fragment has to match, so the rest of the message may change freely.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace engine
