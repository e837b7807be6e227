/*
 * Walks the chunks of a WAV file, checks the format chunk, and returns at the first data chunk
 * with an offset into the caller's bytes, copying no samples. The format has to come first,
 * because the frame count depends on its channels. Unknown chunks are skipped.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

namespace engine {
namespace {

constexpr uint16_t INTEGER_PCM = 1;
constexpr uint16_t EXTENSIBLE = 0xFFFE;

// Assembled from single bytes, so neither the alignment of p nor the host's byte order matters.
uint32_t Read32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
bool IsTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<ClipSamples> WavFile::Read(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string& error) {
    const size_t size = bytes ? bytes->size() : 0;
    const uint8_t* data = bytes ? bytes->data() : nullptr;
    if (size < 12 || !IsTag(data, "RIFF") || !IsTag(data + 8, "WAVE")) {
        error = "not a WAV file (no RIFF WAVE header)";
        return std::nullopt;
    }
    ClipSamples samples;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        const size_t length = Read32(chunk + 4);
        const size_t body = at + 8;
        if (IsTag(chunk, "fmt ")) {
            if (length < 16 || body + 16 > size) {
                error = "its format chunk is cut short";
                return std::nullopt;
            }
            const uint16_t tag = Read16(data + body);
            const uint16_t bits = Read16(data + body + 14);
            samples.channels = Read16(data + body + 2);
            samples.sampleRate = int(Read32(data + body + 4));
            if ((tag != INTEGER_PCM && tag != EXTENSIBLE) || bits != 16) {
                error = "unsupported sample format " + std::to_string(tag) + " with " + std::to_string(bits) +
                        " bits (only 16-bit integer PCM is played)";
                return std::nullopt;
            }
            if (samples.channels != 1 && samples.channels != 2) {
                error = std::to_string(samples.channels) + " channels (only mono and stereo are played)";
                return std::nullopt;
            }
            // Also refuses rates too large for an int, which the cast above has turned negative.
            if (samples.sampleRate < 1) {
                error = "a sample rate of 0";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (IsTag(chunk, "data")) {
            if (!haveFormat) {
                error = "its samples come before their format";
                return std::nullopt;
            }
            // The loop condition guarantees body <= size, so this subtraction cannot wrap, whereas
            // body + length could where size_t has 32 bits.
            if (length > size - body) {
                error = "its samples are cut short (" + std::to_string(size - body) + " of " + std::to_string(length) +
                        " bytes)";
                return std::nullopt;
            }
            samples.offset = body;
            // Rounds down, dropping an incomplete last frame: 10 bytes of stereo give 2 frames.
            samples.frames = length / (2 * size_t(samples.channels));
            samples.bytes = std::move(bytes);
            return samples;
        }
        // A chunk that reaches the end has nothing after it. Leaving here also keeps the sum below
        // from overflowing: at ends up no greater than size, even with the padding byte.
        if (length >= size - body) break;
        at = body + length + (length & 1);  // chunks are padded to an even length
    }
    error = haveFormat ? "no samples (no data chunk)" : "no format chunk";
    return std::nullopt;
}

}  // namespace engine
