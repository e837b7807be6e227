/*
 * Mixes a score into one mono buffer in resumable steps. The constructor sizes a silent loop,
 * Advance adds notes from where track_ and note_ stand, and Finish renders the rest, moves the
 * buffer out and evens its loudness, so the samples can be taken only once.
 */
#include "game/audio/MusicRendering.h"

#include <cmath>
#include <utility>

#include "game/audio/Loudness.h"
#include "game/audio/MusicSynth.h"
#include "game/audio/Voice.h"

namespace game {

MusicRendering::MusicRendering(MusicScore score, int sampleRate) : score_(std::move(score)) {
    pcm_.sampleRate = sampleRate;
    pcm_.channels = 1;
    if (score_.tempo <= 0 || score_.beats <= 0) {
        // Placing the cursor past the last track makes Done() true at once and leaves the buffer
        // empty.
        track_ = score_.tracks.size();
        return;
    }
    secondsPerBeat_ = 60 / score_.tempo;
    pcm_.samples.assign(size_t(std::lround(score_.Seconds() * float(sampleRate))), 0.0f);
}

bool MusicRendering::Advance(size_t sampleBudget) {
    const int rate = pcm_.sampleRate;
    size_t made = 0;
    while (!Done() && (sampleBudget == 0 || made < sampleBudget)) {
        const ScoreTrack& track = score_.tracks[track_];
        if (track.instrument >= score_.instruments.size() || note_ >= track.notes.size()) {
            ++track_, note_ = 0;
            continue;
        }
        const Instrument& instrument = score_.instruments[track.instrument];
        const ScoreNote& note = track.notes[note_++];
        const size_t start = size_t(std::lround(note.startBeat * secondsPerBeat_ * float(rate)));
        // Chords share one voice's loudness.
        const float gain = 1 / std::sqrt(float(note.frequencies.size()));
        const VoiceNote voice{0, note.beats * secondsPerBeat_, gain, 0};
        for (const float frequency : note.frequencies) {
            // The seed advances with each voice, so the noise does not depend on how budgets split
            // the work. The budget is checked between notes, never inside a chord.
            Voice::Add(pcm_.samples, start, rate, instrument, {frequency, voice.seconds, gain, seed_++}, true);
            made += size_t(Voice::Length(instrument, voice) * float(rate)) + 1;
        }
    }
    return Done();
}

engine::PcmBuffer MusicRendering::Finish() {
    Advance(0);
    engine::PcmBuffer pcm = std::move(pcm_);
    pcm_.samples.clear();
    Loudness::Normalise(pcm, MusicSynth::TARGET_RMS, MusicSynth::PEAK_CEILING);
    return pcm;
}

}  // namespace game
