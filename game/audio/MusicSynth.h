#pragma once
// Renders a music loop to samples in one go (MusicRendering spreads the same work over
// frames), ready to be played looped on the music source.
#include "engine/audio/PcmBuffer.h"
#include "game/audio/MusicScore.h"

namespace game {

class MusicSynth {
public:
    // Music needs no more than this; half the effects' rate halves the work and the memory.
    static constexpr int SAMPLE_RATE = 22050;
    static constexpr float TARGET_RMS = 0.09f;
    static constexpr float PEAK_CEILING = 0.8f;

    static engine::PcmBuffer Render(const MusicScore& score, int sampleRate = SAMPLE_RATE);
};

}  // namespace game
