#pragma once
// A small synthesizer for the game's sounds: tones, pitch sweeps and noise
// shaped by an envelope (beeps, coins, hits), note sequences for music, and
// ways to chain and layer them. Mono, 44.1 kHz, deterministic (noise is seeded
// here and never touches the game's random numbers).
#include <cstdint>
#include <vector>

#include "engine/audio/PcmBuffer.h"

namespace engine {

enum class Waveform {
    Sine,
    Square,
    Triangle,
    Saw,
    Noise,  // a new random level every cycle: pitched, gritty noise
};

// Attack to full, decay to the sustain level, and a fade over the last
// `release` seconds of the sound.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // The level (0..1) at time t of a sound `length` seconds long.
    float At(float t, float length) const;
};

// A note of a sequence; frequency 0 is a rest.
struct Note {
    float frequency = 0;
    float beats = 1;
};

class Synth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    static PcmBuffer Tone(Waveform wave, float frequency, float seconds, const Envelope& envelope = {},
                          float volume = 0.5f);
    // The pitch glides from one frequency to the other (evenly in pitch).
    static PcmBuffer Sweep(Waveform wave, float fromFrequency, float toFrequency, float seconds,
                           const Envelope& envelope = {}, float volume = 0.5f);
    // White noise.
    static PcmBuffer Noise(float seconds, const Envelope& envelope = {}, float volume = 0.5f, uint32_t seed = 1);
    static PcmBuffer Silence(float seconds);
    // Each note is a tone of its beats at the tempo, shaped by the envelope.
    static PcmBuffer Sequence(const std::vector<Note>& notes, float beatsPerMinute, Waveform wave,
                              const Envelope& envelope = {}, float volume = 0.4f);
    // One after another.
    static PcmBuffer Concatenate(const std::vector<PcmBuffer>& parts);
    // Layered from the same start, summed and clipped to -1..1.
    static PcmBuffer Mix(const std::vector<PcmBuffer>& layers);
    // Equal temperament, MIDI numbering: 69 is A4 at 440 Hz, 60 is middle C.
    static float NoteFrequency(int midiNote);
};

}  // namespace engine
