/*
 * Judges generated sounds by measuring their samples: sign changes stand for pitch and the largest
 * sample for loudness. Pitch and volume checks on tones use a flat envelope, so the fades don't
 * disturb either measure. The last test passes an encoded buffer through SDL's WAV loader, so an
 * independent reader confirms the header and samples.
 */
#include "engine/audio/Synth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A cycle changes sign twice, so 440 Hz for one second gives about 880. Zero counts as positive,
// and fewer than two samples give 0.
int ZeroCrossings(const PcmBuffer& pcm) {
    int crossings = 0;
    for (size_t i = 1; i < pcm.samples.size(); ++i) crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
    return crossings;
}

float Peak(const PcmBuffer& pcm) {
    float peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(SynthTest, ToneHasItsLengthPitchAndLoudness) {
    // No rise, no fall, full hold level and no fade: the peak is then the volume itself.
    Envelope flat{0, 0, 1, 0};
    const PcmBuffer tone = Synth::Tone(Waveform::Sine, 440, 1.0f, flat, 0.5f);
    EXPECT_EQ(tone.Frames(), size_t(Synth::SAMPLE_RATE));
    EXPECT_EQ(tone.channels, 1);
    EXPECT_NEAR(ZeroCrossings(tone), 880, 2);
    EXPECT_NEAR(Peak(tone), 0.5f, 0.01f);
    for (Waveform wave : {Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        const PcmBuffer other = Synth::Tone(wave, 440, 1.0f, flat, 0.5f);
        EXPECT_NEAR(ZeroCrossings(other), 880, 4) << int(wave);
        EXPECT_LE(Peak(other), 0.5f + 1e-6f);
    }
}

TEST(SynthTest, EnvelopeRisesHoldsAndFadesToSilence) {
    const Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(envelope.At(0, 1), 0);
    EXPECT_FLOAT_EQ(envelope.At(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(envelope.At(0.1f, 1), 1);
    EXPECT_FLOAT_EQ(envelope.At(0.5f, 1), 0.5f);
    // The fade fills the last 0.2 s, from 0.8 to 1; at 0.9 half of the hold level 0.5 is left,
    // 0.25.
    EXPECT_NEAR(envelope.At(0.9f, 1), 0.25f, 1e-5f);
    EXPECT_EQ(envelope.At(1, 1), 0);
    // A sound shorter than its envelope's parts still starts and ends silent.
    const PcmBuffer blip = Synth::Tone(Waveform::Square, 880, 0.05f, envelope);
    EXPECT_LT(std::abs(blip.samples.front()), 0.01f);
    EXPECT_LT(std::abs(blip.samples.back()), 0.01f);
}

TEST(SynthTest, SweepGlidesBetweenItsPitches) {
    Envelope flat{0, 0, 1, 0};
    // Pitch grows by a constant ratio, so the mean of each half is its rise over ln 2: 200 / 0.693
    // = 289 Hz, then 400 / 0.693 = 577 Hz. A linear glide would average 350 and 650 Hz and fail.
    const PcmBuffer up = Synth::Sweep(Waveform::Sine, 200, 800, 1.0f, flat);
    PcmBuffer firstHalf, secondHalf;
    firstHalf.samples.assign(up.samples.begin(), up.samples.begin() + up.samples.size() / 2);
    secondHalf.samples.assign(up.samples.begin() + up.samples.size() / 2, up.samples.end());
    // Evenly in pitch: 200→400 Hz, then 400→800 Hz.
    EXPECT_NEAR(ZeroCrossings(firstHalf), 2 * 0.5 * 289, 20);
    EXPECT_NEAR(ZeroCrossings(secondHalf), 2 * 0.5 * 577, 30);
}

TEST(SynthTest, NoiseIsRepeatableBySeed) {
    const PcmBuffer a = Synth::Noise(0.1f, {}, 0.5f, 7), b = Synth::Noise(0.1f, {}, 0.5f, 7);
    const PcmBuffer c = Synth::Noise(0.1f, {}, 0.5f, 8);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_NE(a.samples, c.samples);
    // A steady tone would need over 5000 Hz to change sign this often in 0.1 s.
    EXPECT_GT(ZeroCrossings(a), 1000);
    EXPECT_LE(Peak(a), 0.5f);
}

TEST(SynthTest, SequencesChainAndLayerNotes) {
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(69), 440);
    EXPECT_NEAR(Synth::NoteFrequency(60), 261.63f, 0.01f);
    EXPECT_NEAR(Synth::NoteFrequency(81), 880, 0.01f);

    // 120 beats per minute: half a second a beat.
    const PcmBuffer tune = Synth::Sequence({{440, 1}, {0, 0.5f}, {660, 2}}, 120, Waveform::Triangle);
    EXPECT_NEAR(tune.Seconds(), 1.75f, 0.001f);
    // Frequency 0 is a rest: it follows one beat of 0.5 s and lasts half a beat, 0.25 s.
    const size_t restStart = Synth::SAMPLE_RATE / 2, restEnd = restStart + Synth::SAMPLE_RATE / 4;
    EXPECT_TRUE(std::all_of(tune.samples.begin() + restStart, tune.samples.begin() + restEnd,
                            [](float s) { return s == 0; }));

    const PcmBuffer both = Synth::Concatenate({Synth::Silence(0.1f), Synth::Tone(Waveform::Sine, 440, 0.2f)});
    EXPECT_NEAR(both.Seconds(), 0.3f, 0.001f);
    const PcmBuffer loud = Synth::Mix({Synth::Tone(Waveform::Square, 100, 0.2f, {0, 0, 1, 0}, 0.8f),
                                       Synth::Tone(Waveform::Square, 100, 0.1f, {0, 0, 1, 0}, 0.8f)});
    EXPECT_NEAR(loud.Seconds(), 0.2f, 0.001f) << "as long as the longest layer";
    // The squares start in step at one pitch, so 0.8 + 0.8 = 1.6 is cut to 1 where they overlap.
    EXPECT_FLOAT_EQ(Peak(loud), 1) << "summed and clipped";
}

TEST(SynthTest, WavEncodingReadsBackThroughSdl) {
    PcmBuffer stereo = PcmBuffer::FromInt16(std::vector<int16_t>{0, 1000, -1000, 32767, -32768, 5}, 2, 22050);
    stereo.samples.push_back(2.0f);  // clipped
    stereo.samples.push_back(-2.0f);
    const std::vector<uint8_t> wav = stereo.EncodeWav();
    ASSERT_EQ(wav.size(), 44u + 8 * 2);
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // SDL reads wav in place, so it must outlive the call; the 1 lets SDL close the stream. The
    // samples land in a buffer that SDL_FreeWAV must release.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1, &format, &data, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(format.freq, 22050);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    ASSERT_EQ(length, 16u);
    const auto* samples = reinterpret_cast<const int16_t*>(data);
    EXPECT_EQ(samples[1], 1000);
    EXPECT_EQ(samples[2], -1000);
    EXPECT_EQ(samples[6], 32767);
    // The limits are symmetric: -2 is clipped to -1 and scaled by 32767, so it stops short of
    // -32768.
    EXPECT_EQ(samples[7], -32767);
    SDL_FreeWAV(data);
}

}  // namespace
}  // namespace engine
