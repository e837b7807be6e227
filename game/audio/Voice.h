#pragma once
// Renders one note of an instrument and adds it into a sample buffer: the
// oscillator, its envelope (the release sounds on after the note's length),
// vibrato, slide and low-pass filter. Deterministic: the noise is seeded by
// the caller. With wrap, samples past the buffer's end continue at its start,
// so a loop's last notes ring on into its beginning without a seam.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/audio/Instrument.h"

namespace game {

struct VoiceNote {
    float frequency = 440;
    float seconds = 0.25f;  // how long the note is held, before its release
    float gain = 1;
    uint32_t seed = 1;
};

class Voice {
public:
    static void Add(std::vector<float>& samples, size_t start, int sampleRate, const Instrument& instrument,
                    const VoiceNote& note, bool wrap = false);
    // Seconds the note sounds in all: held length plus release.
    static float Length(const Instrument& instrument, const VoiceNote& note) { return note.seconds + instrument.release; }
};

}  // namespace game
