#include "engine/audio/PcmBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, uint16_t(v)), put16(out, uint16_t(v >> 16));
}
void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

PcmBuffer PcmBuffer::FromInt16(std::span<const int16_t> samples, int channels, int sampleRate) {
    PcmBuffer buffer;
    buffer.channels = channels;
    buffer.sampleRate = sampleRate;
    buffer.samples.reserve(samples.size());
    for (int16_t s : samples) buffer.samples.push_back(float(s) / 32768.0f);
    return buffer;
}

std::vector<uint8_t> PcmBuffer::EncodeWav() const {
    constexpr uint16_t BITS = 16;
    const uint32_t dataBytes = uint32_t(samples.size() * sizeof(int16_t));
    const uint16_t blockAlign = uint16_t(channels * BITS / 8);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, uint16_t(channels));
    put32(out, uint32_t(sampleRate));
    put32(out, uint32_t(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, BITS);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) put16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

}  // namespace engine
