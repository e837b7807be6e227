#pragma once
// Sound as samples in memory: interleaved floats in -1..1, the form the synth
// writes and AudioSystem::CreateClip plays.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct PcmBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved when stereo

    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    float Seconds() const { return sampleRate > 0 ? float(Frames()) / float(sampleRate) : 0; }

    static PcmBuffer FromInt16(std::span<const int16_t> samples, int channels, int sampleRate);
    // A 16-bit PCM WAV file of the samples (clipped to -1..1).
    std::vector<uint8_t> EncodeWav() const;
};

}  // namespace engine
