#include "game/audio/MusicSynth.h"

#include <cmath>

#include "game/audio/Loudness.h"
#include "game/audio/Voice.h"

namespace game {

engine::PcmBuffer MusicSynth::Render(const MusicScore& score, int sampleRate) {
    engine::PcmBuffer pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = 1;
    if (score.tempo <= 0 || score.beats <= 0) return pcm;
    const float secondsPerBeat = 60 / score.tempo;
    pcm.samples.assign(size_t(std::lround(score.Seconds() * float(sampleRate))), 0.0f);
    uint32_t seed = 1;
    for (const ScoreTrack& track : score.tracks) {
        if (track.instrument >= score.instruments.size()) continue;
        const Instrument& instrument = score.instruments[track.instrument];
        for (const ScoreNote& note : track.notes) {
            const size_t start = size_t(std::lround(note.startBeat * secondsPerBeat * float(sampleRate)));
            // Chords share one voice's loudness.
            const float gain = 1 / std::sqrt(float(note.frequencies.size()));
            for (const float frequency : note.frequencies) {
                Voice::Add(pcm.samples, start, sampleRate, instrument, {frequency, note.beats * secondsPerBeat, gain, seed++},
                           true);
            }
        }
    }
    Loudness::Normalise(pcm, TARGET_RMS, PEAK_CEILING);
    return pcm;
}

engine::PcmBuffer MusicSynth::Upsample(const engine::PcmBuffer& pcm, int factor) {
    engine::PcmBuffer result;
    result.sampleRate = pcm.sampleRate * factor;
    result.channels = pcm.channels;
    if (factor < 1 || pcm.channels != 1 || pcm.samples.empty()) return pcm;
    result.samples.resize(pcm.samples.size() * size_t(factor));
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        // A loop: the last sample leads back into the first.
        const float from = pcm.samples[i], to = pcm.samples[(i + 1) % pcm.samples.size()];
        for (int step = 0; step < factor; ++step) {
            result.samples[i * size_t(factor) + size_t(step)] = from + (to - from) * float(step) / float(factor);
        }
    }
    return result;
}

}  // namespace game
