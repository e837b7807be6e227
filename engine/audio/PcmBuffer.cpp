/*
 * Converts between float samples and 16-bit ones, and writes a WAV file byte by byte, low byte
 * first whatever the host's order.
 */
#include "engine/audio/PcmBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, uint16_t(v)), Put16(out, uint16_t(v >> 16));
}
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

PcmBuffer PcmBuffer::FromInt16(std::span<const int16_t> samples, int channels, int sampleRate) {
    PcmBuffer buffer;
    buffer.channels = channels;
    buffer.sampleRate = sampleRate;
    buffer.samples.reserve(samples.size());
    // -32768 becomes exactly -1, and 32767 lands just below 1.
    for (int16_t s : samples) buffer.samples.push_back(float(s) / 32768.0f);
    return buffer;
}

std::vector<uint8_t> PcmBuffer::EncodeWav() const {
    constexpr uint16_t BITS = 16;
    const uint32_t dataBytes = uint32_t(samples.size() * sizeof(int16_t));
    const uint16_t blockAlign = uint16_t(channels * BITS / 8);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The size leaves out the tag and itself: 4 bytes of WAVE, 24 of format chunk and 8 of data
    // header make 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, uint16_t(channels));
    Put32(out, uint32_t(sampleRate));
    Put32(out, uint32_t(sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, BITS);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // Clamped before scaling, since 1.5 would otherwise wrap to a negative sample. Full scale is
    // 32767 both ways, so -32768 is never written.
    for (float s : samples) Put16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

}  // namespace engine
