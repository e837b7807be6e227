#pragma once
// A clip's sound as the mixer reads it: 16-bit little-endian PCM, interleaved when stereo, at the
// clip's own rate, somewhere in a shared block of bytes (a whole WAV file for music, so nothing is
// copied). Copies share the bytes: a voice keeps them alive while it plays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct ClipSamples {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    size_t offset = 0;  // of the first sample in bytes
    size_t frames = 0;
    int channels = 1;
    int sampleRate = 0;

    bool IsEmpty() const { return !bytes || frames == 0 || channels < 1 || sampleRate < 1; }
    float Seconds() const { return sampleRate > 0 ? float(frames) / float(sampleRate) : 0; }
    int16_t At(size_t frame, int channel) const {
        const uint8_t* p = bytes->data() + offset + (frame * size_t(channels) + size_t(channel)) * 2;
        return int16_t(uint16_t(p[0] | p[1] << 8));
    }
};

}  // namespace engine
