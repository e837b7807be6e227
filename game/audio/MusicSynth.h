#pragma once
// Renders a music loop to samples once, ready to be played looped on the
// music source: every note of every track through its instrument, the tails
// of the last notes wrapped round to the start so the loop has no seam, and
// the whole brought to the music's loudness (quieter than the effects).
#include "engine/audio/PcmBuffer.h"
#include "game/audio/MusicScore.h"

namespace game {

class MusicSynth {
public:
    // Music needs no more than this; half the effects' rate halves the work.
    static constexpr int SAMPLE_RATE = 22050;
    static constexpr float TARGET_RMS = 0.09f;
    static constexpr float PEAK_CEILING = 0.8f;

    static engine::PcmBuffer Render(const MusicScore& score, int sampleRate = SAMPLE_RATE);
    // The samples at a whole multiple of their rate, filled in by straight lines: the mixer's
    // own converter takes far longer over a long loop than rendering it.
    static engine::PcmBuffer Upsample(const engine::PcmBuffer& pcm, int factor);
};

}  // namespace game
