/*
 * Builds sounds as mono float buffers at one fixed rate. Tone and Sweep share one oscillator and
 * differ only in the frequency function they hand it; Sequence renders its notes with Tone and
 * Silence, then joins them with Concatenate. Envelopes are evaluated per sample from the time
 * within the sound. No state outlives a call, so equal arguments give equal samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// xorshift32: a tiny generator of our own, so sounds come out the same every run.
class NoiseSource {
public:
    // Zero would stay zero through every shift and xor, so that seed is replaced.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) / float(UINT32_MAX) * 2 - 1;
    }

private:
    uint32_t state_;
};

// Rounds to the nearest frame and takes negative lengths as none: 0.5 s gives 22050 frames.
size_t FramesFor(float seconds) { return size_t(std::max(0.0f, seconds) * Synth::SAMPLE_RATE + 0.5f); }

// The waveform at a phase in cycles (0..1).
float Shape(Waveform wave, float phase, float noiseLevel) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back, crossing zero at 0.25 and 0.75.
        case Waveform::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Waveform::Saw: return 2 * phase - 1;
        case Waveform::Noise: return noiseLevel;
    }
    return 0;
}

// Frequency by frame; the phase is accumulated so pitch changes never click.
template <typename FrequencyAt>
PcmBuffer Oscillate(Waveform wave, float seconds, const Envelope& envelope, float volume, FrequencyAt frequencyAt) {
    PcmBuffer pcm;
    pcm.sampleRate = Synth::SAMPLE_RATE;
    const size_t frames = FramesFor(seconds);
    pcm.samples.resize(frames);
    NoiseSource noise(1);
    float noiseLevel = noise.Next();
    // Kept in double because the rounding of every step adds up over a long sound.
    double phase = 0;
    for (size_t i = 0; i < frames; ++i) {
        const float t = float(i) / Synth::SAMPLE_RATE;
        pcm.samples[i] = Shape(wave, float(phase), noiseLevel) * envelope.At(t, seconds) * volume;
        phase += double(frequencyAt(t)) / Synth::SAMPLE_RATE;
        if (phase >= 1) {
            // Drops all whole cycles, not just one: a frequency above the sample rate advances by
            // more than a cycle per frame. The noise level changes only here, so it holds for a
            // full cycle.
            phase -= std::floor(phase);
            noiseLevel = noise.Next();
        }
    }
    return pcm;
}

}  // namespace

// Release scales whatever level attack, decay or sustain gives, so a sound too short to reach its
// sustain still fades out. With the defaults and a length of 1 s, t = 0.0025 gives 0.5 (half the
// attack), t = 0.03 gives 0.85 (half the decay) and t = 0.975 gives 0.7 * 0.5 = 0.35.
float Envelope::At(float t, float length) const {
    if (t < 0 || t >= length) return 0;
    float level = sustain;
    if (attack > 0 && t < attack) {
        level = t / attack;
    } else if (decay > 0 && t < attack + decay) {
        level = 1 - (1 - sustain) * (t - attack) / decay;
    }
    const float remaining = length - t;
    if (release > 0 && remaining < release) level *= remaining / release;
    return level;
}

PcmBuffer Synth::Tone(Waveform wave, float frequency, float seconds, const Envelope& envelope, float volume) {
    return Oscillate(wave, seconds, envelope, volume, [frequency](float) { return frequency; });
}

PcmBuffer Synth::Sweep(Waveform wave, float fromFrequency, float toFrequency, float seconds,
                       const Envelope& envelope, float volume) {
    // Both ends are raised to at least 1 Hz, which keeps the division and the power defined. Equal
    // times multiply the pitch equally: from 200 to 800 Hz, the halfway point is 400 Hz, not 500.
    const float from = std::max(fromFrequency, 1.0f), ratio = std::max(toFrequency, 1.0f) / from;
    return Oscillate(wave, seconds, envelope, volume,
                     [=](float t) { return from * std::pow(ratio, seconds > 0 ? t / seconds : 0); });
}

PcmBuffer Synth::Noise(float seconds, const Envelope& envelope, float volume, uint32_t seed) {
    PcmBuffer pcm;
    pcm.sampleRate = SAMPLE_RATE;
    pcm.samples.resize(FramesFor(seconds));
    NoiseSource noise(seed);
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = noise.Next() * envelope.At(float(i) / SAMPLE_RATE, seconds) * volume;
    }
    return pcm;
}

PcmBuffer Synth::Silence(float seconds) {
    PcmBuffer pcm;
    pcm.sampleRate = SAMPLE_RATE;
    pcm.samples.assign(FramesFor(seconds), 0.0f);
    return pcm;
}

PcmBuffer Synth::Sequence(const std::vector<Note>& notes, float beatsPerMinute, Waveform wave,
                          const Envelope& envelope, float volume) {
    // At 120 beats per minute a beat lasts 0.5 s. A tempo of zero or less makes every note empty.
    const float secondsPerBeat = beatsPerMinute > 0 ? 60 / beatsPerMinute : 0;
    std::vector<PcmBuffer> parts;
    parts.reserve(notes.size());
    for (const Note& note : notes) {
        const float seconds = note.beats * secondsPerBeat;
        parts.push_back(note.frequency > 0 ? Tone(wave, note.frequency, seconds, envelope, volume) : Silence(seconds));
    }
    return Concatenate(parts);
}

PcmBuffer Synth::Concatenate(const std::vector<PcmBuffer>& parts) {
    PcmBuffer pcm;
    pcm.sampleRate = SAMPLE_RATE;
    // The parts' own rate and channel count are not looked at: they must be mono at SAMPLE_RATE.
    for (const PcmBuffer& part : parts) pcm.samples.insert(pcm.samples.end(), part.samples.begin(), part.samples.end());
    return pcm;
}

PcmBuffer Synth::Mix(const std::vector<PcmBuffer>& layers) {
    PcmBuffer pcm;
    pcm.sampleRate = SAMPLE_RATE;
    for (const PcmBuffer& layer : layers) {
        // Grows to the longest layer, so shorter ones count as silence past their end.
        if (layer.samples.size() > pcm.samples.size()) pcm.samples.resize(layer.samples.size(), 0.0f);
        for (size_t i = 0; i < layer.samples.size(); ++i) pcm.samples[i] += layer.samples[i];
    }
    // Clamped once, after the whole sum: 0.8 + 0.6 - 0.5 gives 0.9, where clamping along the way
    // would give 0.5.
    for (float& s : pcm.samples) s = std::clamp(s, -1.0f, 1.0f);
    return pcm;
}

float Synth::NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

}  // namespace engine
