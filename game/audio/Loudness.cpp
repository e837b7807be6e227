/*
 * Measures a sound's peak and its RMS between the first and last audible samples, then scales the
 * samples in place towards a target loudness.
 */
#include "game/audio/Loudness.h"

#include <algorithm>
#include <cmath>

namespace game {

float Loudness::Peak(const engine::PcmBuffer& pcm) {
    float peak = 0;
    for (const float sample : pcm.samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

float Loudness::Rms(const engine::PcmBuffer& pcm) {
    const auto audible = [](float sample) { return std::fabs(sample) > SILENCE; };
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), audible);
    const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), audible).base();
    // With nothing audible, first is the end and last the beginning, so silence yields 0 and
    // Normalise leaves it alone.
    if (first >= last) return 0;
    double sum = 0;
    for (auto sample = first; sample != last; ++sample) sum += double(*sample) * double(*sample);
    return float(std::sqrt(sum / double(last - first)));
}

void Loudness::Normalise(engine::PcmBuffer& pcm, float targetRms, float peakCeiling) {
    const float rms = Rms(pcm), peak = Peak(pcm);
    if (rms <= 0 || peak <= 0) return;
    // The smaller gain wins: RMS 0.1 aiming for 0.2 asks for 2, but peak 0.8 under a ceiling of
    // 0.9 allows only 1.125.
    const float gain = std::min(targetRms / rms, peakCeiling / peak);
    for (float& sample : pcm.samples) sample *= gain;
}

}  // namespace game
