/*
 * Drives AudioMixer directly, with no audio device: each test starts voices on hand-made clips,
 * pulls an exact number of frames through Mixed and compares the samples. Because the test decides
 * how many frames are mixed, it can tell on which frame a voice ends, wraps or falls between two
 * source frames. Output is interleaved stereo, so frame i has its left sample at index 2 * i.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int RATE = 44100;

// Packs the values as little-endian bytes, low byte first, so -2 becomes FE FF. Frames are values
// divided by channels: four values in two channels make two frames.
ClipSamples Samples(const std::vector<int16_t>& values, int channels = 1, int rate = RATE) {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    for (const int16_t v : values) bytes->push_back(uint8_t(uint16_t(v))), bytes->push_back(uint8_t(uint16_t(v) >> 8));
    return {.bytes = bytes, .frames = values.size() / size_t(channels), .channels = channels, .sampleRate = rate};
}

ClipSamples Constant(int16_t value, size_t frames) { return Samples(std::vector<int16_t>(frames, value)); }

std::vector<int16_t> Mixed(AudioMixer& mixer, size_t frames) {
    // Starts from a nonzero filler, so samples that Mix leaves unwritten cannot pass for silence.
    std::vector<int16_t> out(frames * 2, 1234);
    mixer.Mix(out);
    return out;
}

// Counts sign changes along one channel; step is 2 for stereo output and 1 for a mono source. Zero
// counts as positive, so -5, 0, 5 is one crossing.
int ZeroCrossings(const std::vector<int16_t>& samples, size_t step) {
    int crossings = 0;
    for (size_t i = step; i < samples.size(); i += step) crossings += (samples[i - step] < 0) != (samples[i] < 0);
    return crossings;
}

TEST(AudioMixerTest, SumsVoicesAtTheirVolumesAndClips) {
    struct Case {
        int16_t first;
        float firstVolume;
        int16_t second;
        float secondVolume;
        int16_t expected;
    };
    // The sums 40000 and -40000 are held at the 16-bit limits instead of wrapping round, and 20000
    // at 0.5 plus 20000 at 0.25 gives 10000 + 5000 = 15000.
    for (const Case& c : {Case{10000, 1, -3000, 1, 7000}, Case{20000, 1, 20000, 1, 32767},
                          Case{-20000, 1, -20000, 1, -32768}, Case{20000, 0.5f, 20000, 0.25f, 15000},
                          Case{20000, 0, 0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
        AudioMixer mixer(2, RATE);
        mixer.Start(0, Constant(c.first, 100), c.firstVolume, false);
        mixer.Start(1, Constant(c.second, 100), c.secondVolume, false);
        const std::vector<int16_t> out = Mixed(mixer, 50);
        for (const int16_t s : out) ASSERT_EQ(s, c.expected);
    }
}

TEST(AudioMixerTest, AStereoClipKeepsItsSidesAndAMonoOneFillsBoth) {
    AudioMixer mixer(2, RATE);
    mixer.Start(0, Samples({1000, -2000, 1000, -2000}, 2), 1, false);
    mixer.Start(1, Constant(300, 2), 1, false);
    // The mono 300 is added to both sides, giving 1300 and -1700; both clips have two frames, so
    // the third is silent.
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<int16_t>{1300, -1700, 1300, -1700, 0, 0}));
}

TEST(AudioMixerTest, AOneShotEndsAfterItsLastFrameAndHaltingSilencesAVoice) {
    AudioMixer mixer(2, RATE);
    mixer.Start(0, Constant(500, 10), 1, false);
    EXPECT_TRUE(mixer.NeedsMixing());
    std::vector<int16_t> out = Mixed(mixer, 10);
    EXPECT_EQ(out.back(), 500);
    EXPECT_TRUE(mixer.IsPlaying(0)) << "it ends when mixing finds no frame left";
    out = Mixed(mixer, 4);
    EXPECT_EQ(out, std::vector<int16_t>(8, 0));
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_FALSE(mixer.NeedsMixing());

    // This voice loops, so only the halt can silence it.
    mixer.Start(1, Constant(500, 1000), 1, true);
    mixer.Halt(1);
    EXPECT_EQ(Mixed(mixer, 4), std::vector<int16_t>(8, 0));
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(AudioMixerTest, TheOldestVoiceGivesWayWhenAllAreBusy) {
    AudioMixer mixer(4, RATE);
    EXPECT_EQ(mixer.FreeOrOldest(1, 3), 1);
    // Started out of number order, so the oldest voice, 2, is not also the lowest free number.
    for (const int voice : {2, 1, 3}) mixer.Start(voice, Constant(1, 100), 1, false);
    EXPECT_EQ(mixer.FreeOrOldest(1, 3), 2);
    // Restarting voice 2 makes it the newest, which leaves 1 as the oldest.
    mixer.Start(2, Constant(1, 100), 1, false);
    EXPECT_EQ(mixer.FreeOrOldest(1, 3), 1);
    mixer.Halt(3);
    EXPECT_EQ(mixer.FreeOrOldest(1, 3), 3) << "a free voice before the oldest";
}

TEST(AudioMixerTest, ALoopWrapsWithoutAGap) {
    std::vector<int16_t> ramp;
    for (int i = 0; i < 100; ++i) ramp.push_back(int16_t(100 + i * 100));
    AudioMixer mixer(1, RATE);
    mixer.Start(0, Samples(ramp), 1, true);
    // 250 frames run through the 100-frame ramp two and a half times, crossing the seam twice.
    const std::vector<int16_t> out = Mixed(mixer, 250);
    for (size_t i = 0; i < 250; ++i) ASSERT_EQ(out[i * 2], ramp[i % 100]) << i;
    EXPECT_TRUE(mixer.IsPlaying(0));

    // Up-sampled, the step across the seam leads from the last frame into the first.
    AudioMixer doubled(1, RATE);
    // At half the rate, source frame n lands on output frame 2n and odd frames fall midway. Frame
    // 199 lies between the last value, 10000, and the first, 100, so it must be 5050.
    doubled.Start(0, Samples(ramp, 1, RATE / 2), 1, true);
    const std::vector<int16_t> twice = Mixed(doubled, 202);
    EXPECT_EQ(twice[198 * 2], ramp[99]);
    EXPECT_EQ(twice[199 * 2], (ramp[99] + ramp[0]) / 2);
    EXPECT_EQ(twice[200 * 2], ramp[0]);
    EXPECT_EQ(twice[201 * 2], (ramp[0] + ramp[1]) / 2);
}

TEST(AudioMixerTest, ResamplingKeepsLengthAndPitch) {
    constexpr int SOURCE_RATE = 22050;
    constexpr size_t FRAMES = SOURCE_RATE / 2;
    std::vector<int16_t> tone;
    for (size_t i = 0; i < FRAMES; ++i) {
        // 441 Hz for half a second is 220.5 cycles, or about 441 crossings. One cycle takes
        // exactly 50 samples, so without the 0.1 phase shift some samples would fall right on
        // zero, where rounding decides the sign.
        tone.push_back(int16_t(std::lround(16000 * std::sin(2 * std::numbers::pi * 441.0 * double(i) / SOURCE_RATE + 0.1))));
    }
    AudioMixer mixer(1, RATE);
    mixer.Start(0, Samples(tone, 1, SOURCE_RATE), 1, false);
    const std::vector<int16_t> out = Mixed(mixer, FRAMES * 2);
    EXPECT_TRUE(mixer.IsPlaying(0)) << "twice as many frames at twice the rate";
    // The previous call used up the clip exactly; one more frame lets the mixer find it finished.
    Mixed(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(0));
    // Each source frame spans two output frames of two samples, hence the index 4 * i.
    for (size_t i = 0; i < FRAMES; ++i) ASSERT_EQ(out[i * 4], tone[i]) << "every other frame is the source's own";
    EXPECT_NEAR(ZeroCrossings(out, 2), ZeroCrossings(tone, 1), 1) << "the same cycles in the same time";
    EXPECT_NEAR(ZeroCrossings(tone, 1), 441, 1);

    // Down: half the frames, the same pitch.
    AudioMixer down(1, SOURCE_RATE);
    std::vector<int16_t> high;
    // Twice the frames at twice the rate is the same half second of tone, so the crossings must
    // again come to about 441.
    for (size_t i = 0; i < FRAMES * 2; ++i) high.push_back(int16_t(std::lround(16000 * std::sin(2 * std::numbers::pi * 441.0 * double(i) / RATE + 0.1))));
    down.Start(0, Samples(high), 1, false);
    const std::vector<int16_t> halved = Mixed(down, FRAMES);
    Mixed(down, 1);
    EXPECT_FALSE(down.IsPlaying(0));
    EXPECT_NEAR(ZeroCrossings(halved, 2), 441, 1);
}

}  // namespace
}  // namespace engine
