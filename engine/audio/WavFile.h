#pragma once
// Reads the header of a WAV file held in memory and points at its samples where they lie. Only
// what the mixer plays is accepted: 16-bit integer PCM, mono or stereo; anything else, or a
// file cut short, is refused with a message that says why.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/ClipSamples.h"

namespace engine {

class WavFile {
public:
    // The samples, sharing `bytes`; nothing (and `error` set) when the file cannot be played.
    static std::optional<ClipSamples> Read(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string& error);
};

}  // namespace engine
