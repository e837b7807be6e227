#pragma once
// Measuring and evening out how loud a sound is, so that no effect stands
// out from the others: the peak, the RMS of its audible part, and a gain
// that brings it to a target RMS without its peak passing a ceiling.
#include "engine/audio/PcmBuffer.h"

namespace game {

class Loudness {
public:
    // Samples quieter than this count as silence when measuring RMS.
    static constexpr float SILENCE = 0.001f;

    static float Peak(const engine::PcmBuffer& pcm);
    // Root mean square over the samples from the first to the last audible one.
    static float Rms(const engine::PcmBuffer& pcm);
    // Scales the samples to the target RMS, or less if the peak would pass the ceiling.
    static void Normalise(engine::PcmBuffer& pcm, float targetRms, float peakCeiling);
};

}  // namespace game
