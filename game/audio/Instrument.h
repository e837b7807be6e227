#pragma once
// How one voice of the synthesizer sounds: its waveform, envelope, loudness,
// pitch movement and tone colour. Music loops name their instruments in the
// content; the sound effects build theirs in code.
namespace game {

enum class VoiceWave {
    Sine,
    Square,    // with a duty cycle: 0.5 hollow, 0.125 thin and nasal
    Triangle,
    Saw,
    Noise,     // white noise, coloured by the low-pass filter
    Kick,      // a sine that drops from four times its pitch: a drum thump
};

struct Instrument {
    VoiceWave wave = VoiceWave::Square;
    float duty = 0.5f;
    // Attack, decay and release in seconds; sustain as a share of the peak.
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.6f;
    float release = 0.08f;
    float volume = 0.3f;
    float vibratoDepth = 0;   // semitones
    float vibratoRate = 5.5f; // Hz
    float slide = 0;          // semitones over the note's length (negative falls)
    float lowPass = 0;        // cut-off in Hz; 0 leaves the tone as it is
};

}  // namespace game
