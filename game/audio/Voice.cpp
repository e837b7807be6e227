#include "game/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

// The envelope while the note is held.
float HeldLevel(const Instrument& instrument, float t) {
    if (t < instrument.attack) return instrument.attack > 0 ? t / instrument.attack : 1;
    if (t < instrument.attack + instrument.decay) {
        return 1 - (1 - instrument.sustain) * (t - instrument.attack) / instrument.decay;
    }
    return instrument.sustain;
}

// A sine of a phase in cycles, from two parabolas: within 0.1 % and far cheaper than std::sin.
float FastSine(float phase) {
    const float q = phase < 0.5f ? phase : phase - 1;
    const float y = 16 * q * (0.5f - std::fabs(q));
    return 0.225f * (y * std::fabs(y) - y) + y;
}

// How often a moving pitch (slide, vibrato, a kick's drop) is worked out again, in samples.
constexpr size_t PITCH_STEP = 16;

uint32_t NextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

void Voice::Add(std::vector<float>& samples, size_t start, int sampleRate, const Instrument& instrument,
                const VoiceNote& note, bool wrap) {
    if (samples.empty() || sampleRate <= 0 || note.seconds <= 0) return;
    const float rate = float(sampleRate);
    // A sound without sustain is over once it has decayed, however long the note is held.
    VoiceNote held = note;
    if (instrument.sustain <= 0) held.seconds = std::min(note.seconds, instrument.attack + instrument.decay);
    const size_t frames = size_t(Length(instrument, held) * rate);
    const float filter = instrument.lowPass > 0 ? 1 - std::exp(-TWO_PI * instrument.lowPass / rate) : 1;
    uint32_t noise = note.seed ? note.seed : 0x9E3779B9u;
    // The release fades from wherever the envelope stood when the note let go.
    const float releaseFrom = HeldLevel(instrument, held.seconds);
    double phase = 0;
    float filtered = 0;
    const bool moving = instrument.slide != 0 || instrument.vibratoDepth > 0 || instrument.wave == VoiceWave::Kick;
    double increment = double(note.frequency) / rate;
    for (size_t i = 0; i < frames; ++i) {
        size_t index = start + i;
        if (index >= samples.size()) {
            if (!wrap) break;
            index %= samples.size();
        }
        const float t = float(i) / rate;
        if (moving && i % PITCH_STEP == 0) {
            float semitones = instrument.slide * std::min(1.0f, t / held.seconds);
            if (instrument.vibratoDepth > 0) semitones += instrument.vibratoDepth * FastSine(std::fmod(instrument.vibratoRate * t, 1.0f));
            float frequency = note.frequency * std::exp2(semitones / 12);
            if (instrument.wave == VoiceWave::Kick) frequency *= 1 + 3 * std::exp(-t * 40);
            increment = double(frequency) / rate;
        }
        phase += increment;
        if (phase >= 1) phase -= std::floor(phase);
        const float p = float(phase);
        float value = 0;
        switch (instrument.wave) {
            case VoiceWave::Sine:
            case VoiceWave::Kick: value = FastSine(p); break;
            case VoiceWave::Square: value = p < instrument.duty ? 1.0f : -1.0f; break;
            case VoiceWave::Triangle: value = p < 0.5f ? 4 * p - 1 : 3 - 4 * p; break;
            case VoiceWave::Saw: value = 2 * p - 1; break;
            case VoiceWave::Noise: value = float(NextNoise(noise)) / float(UINT32_MAX) * 2 - 1; break;
        }
        filtered += filter * (value - filtered);
        const float level = t < held.seconds ? HeldLevel(instrument, t)
                            : instrument.release > 0 ? releaseFrom * std::max(0.0f, 1 - (t - held.seconds) / instrument.release)
                                                     : 0;
        samples[index] += filtered * level * instrument.volume * note.gain;
    }
}

}  // namespace game
