/*
 * Runs AudioSystem against SDL's dummy driver and checks what its clips, effect sources and music
 * sources report, not the sound itself. The cases cover how sources share channels, how muting
 * differs between effects and music, when the device pauses, and what is left when no driver
 * opens. Sounds play in real time, so clips are long enough to outlast the checks made while they
 * play. One system sounds at a time, so each test makes its own and lets it go at the end.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The tests' environment names the dummy driver, which needs no device.
TEST(AudioSystemTest, PlaysSynthesizedEffectsOverlapping) {
    AudioSystem audio;
    // Stops here if no device opened, since a silent system's clips are not playable and the
    // counts below would mean nothing.
    ASSERT_FALSE(audio.IsSilent());
    EXPECT_EQ(audio.DriverName(), "dummy");
    // A full second long, so no one-shot runs out before it is counted.
    const auto coin = audio.CreateClip(Synth::Sweep(Waveform::Square, 900, 1800, 1.0f));
    ASSERT_TRUE(coin->IsPlayable());
    EXPECT_NEAR(coin->Seconds(), 1.0f, 0.01f);

    auto effects = audio.CreateEffectSource();
    effects->PlayOneShot(*coin);
    effects->PlayOneShot(*coin);
    effects->PlayOneShot(*coin, 0.5f);
    EXPECT_EQ(effects->PlayingCount(), 3) << "one-shots overlap";
    auto other = audio.CreateEffectSource();
    other->PlayOneShot(*coin);
    effects->StopAll();
    EXPECT_EQ(effects->PlayingCount(), 0);
    EXPECT_EQ(other->PlayingCount(), 1) << "another source's sounds go on";

    // Muting an effect source ends what it was playing and keeps new one-shots from starting,
    // whereas muted music goes on.
    other->SetMuted(true);
    EXPECT_EQ(other->PlayingCount(), 0);
    other->PlayOneShot(*coin);
    EXPECT_EQ(other->PlayingCount(), 0);
}

TEST(AudioSystemTest, BusyChannelsGiveWayToTheNewestEffect) {
    AudioOptions options;
    options.effectChannels = 2;
    AudioSystem audio(options);
    const auto hit = audio.CreateClip(Synth::Noise(1.0f));
    auto effects = audio.CreateEffectSource();
    // Five sounds on two channels: the count must stay at 2 however many are asked for.
    for (int i = 0; i < 5; ++i) effects->PlayOneShot(*hit);
    EXPECT_EQ(effects->PlayingCount(), 2);
    auto music = audio.CreateMusicSource();
    music->Play(hit);
    // Both effect channels are busy at this point, so this one-shot has to displace an effect and
    // not the music.
    effects->PlayOneShot(*hit);
    EXPECT_TRUE(music->IsPlaying()) << "effects never take the music's channel";
}

TEST(AudioSystemTest, MusicLoopsStopsAndMutes) {
    AudioSystem audio;
    const auto tune = audio.CreateClip(Synth::Sequence({{440, 1}, {550, 1}}, 600, Waveform::Triangle));
    auto music = audio.CreateMusicSource();
    music->Play(tune);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), tune);
    music->SetMuted(true);
    EXPECT_TRUE(music->IsPlaying()) << "muted music keeps its place";
    // Volume is held to at most 1, so 2 reads back as 1.
    music->SetVolume(2);
    EXPECT_FLOAT_EQ(music->Volume(), 1);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());

    // Music channels are handed back when their source goes.
    for (int i = 0; i < 5; ++i) {
        // Each source is destroyed at the end of its round while the first one still exists; if
        // channels were not handed back, a later round could find none.
        auto next = audio.CreateMusicSource();
        next->Play(tune);
        EXPECT_TRUE(next->IsPlaying()) << i;
    }
}

// Music streams from its WAV bytes at their own rate; one stream sounds at a time, which the newest
// source to play a streamed clip takes, and a source's decoded clip leaves the stream alone.
TEST(AudioSystemTest, StreamedMusicLoopsAndTheNewestSourceTakesTheStream) {
    AudioSystem audio;
    engine::PcmBuffer loop = Synth::Sequence({{440, 1}, {550, 1}}, 600, Waveform::Triangle);
    // Only the rate is changed, not the samples, so the expected length below comes from
    // loop.Seconds() and not from the notes.
    loop.sampleRate = 22050;
    const auto wav = std::make_shared<const std::vector<uint8_t>>(loop.EncodeWav());
    const auto tune = audio.StreamWav(wav);
    ASSERT_TRUE(tune->IsPlayable());
    EXPECT_TRUE(tune->IsStreamed());
    EXPECT_NEAR(tune->Seconds(), loop.Seconds(), 0.01f);

    auto music = audio.CreateMusicSource();
    music->Play(tune);
    EXPECT_TRUE(music->IsPlaying());
    music->SetMuted(true);
    EXPECT_TRUE(music->IsPlaying()) << "muted music keeps its place";
    auto next = audio.CreateMusicSource();
    next->Play(tune);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_FALSE(music->IsPlaying()) << "the stream went to the newer source";
    music->Stop();
    EXPECT_TRUE(next->IsPlaying()) << "a source that lost the stream cannot stop it";
    // This source lost the stream above, but it can still play a decoded clip, which needs no
    // stream.
    music->Play(audio.CreateClip(Synth::Tone(Waveform::Sine, 440, 1)));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(next->IsPlaying()) << "a decoded clip plays beside the stream";
    // With the decoded clip stopped, the stream is the only sound left, so the two IsMixing checks
    // that follow speak of the stream alone.
    music->Stop();
    EXPECT_TRUE(audio.IsMixing());
    next.reset();
    EXPECT_FALSE(audio.IsMixing()) << "the stream stops with its source";

    // Four bytes are too few for a WAV file; the call still returns a clip object, one that is not
    // playable.
    EXPECT_FALSE(audio.StreamWav(std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'R', 'I', 'F', 'F'}))
                     ->IsPlayable());
}

TEST(AudioSystemTest, DecodesWavBytesAndSurvivesBadOnes) {
    AudioSystem audio;
    const std::vector<uint8_t> wav = Synth::Tone(Waveform::Sine, 440, 0.5f).EncodeWav();
    const auto clip = audio.LoadWav(wav);
    EXPECT_TRUE(clip->IsPlayable());
    EXPECT_NEAR(clip->Seconds(), 0.5f, 0.01f);
    // Starts like a WAV file but breaks off early. Loading it gives a clip that cannot be played,
    // and a one-shot of it starts nothing.
    const std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 1, 2, 3};
    const auto bad = audio.LoadWav(junk);
    EXPECT_FALSE(bad->IsPlayable());
    auto effects = audio.CreateEffectSource();
    effects->PlayOneShot(*bad);
    EXPECT_EQ(effects->PlayingCount(), 0);
}

// Nothing is mixed while nothing can be heard: the device pauses with no effect playing and the
// music stopped or muted, and runs again as soon as something sounds.
TEST(AudioSystemTest, PausesTheDeviceWhileNothingSounds) {
    AudioSystem audio;
    EXPECT_FALSE(audio.IsMixing()) << "nothing plays yet";
    auto music = audio.CreateMusicSource();
    music->Play(audio.CreateClip(Synth::Tone(Waveform::Sine, 440, 1)));
    EXPECT_TRUE(audio.IsMixing());
    music->SetMuted(true);
    EXPECT_FALSE(audio.IsMixing()) << "muted music mixes no silence";
    EXPECT_TRUE(music->IsPlaying()) << "and keeps its place";

    auto effects = audio.CreateEffectSource();
    const auto blip = audio.CreateClip(Synth::Tone(Waveform::Square, 880, 0.3f));
    effects->PlayOneShot(*blip);
    EXPECT_TRUE(audio.IsMixing()) << "an effect plays over muted music";
    // Polls in real time for up to 500 * 10 ms = 5 seconds, ample for a 0.3 second effect, and
    // leaves as soon as the device pauses.
    for (int wait = 0; wait < 500 && audio.IsMixing(); ++wait) SDL_Delay(10);
    EXPECT_FALSE(audio.IsMixing()) << "the device pauses itself once the effect is over";
    EXPECT_EQ(effects->PlayingCount(), 0);

    // Volume 0 is not treated like muting: the one-shot holds the device awake until it ends or is
    // stopped.
    effects->PlayOneShot(*blip, 0);
    EXPECT_TRUE(audio.IsMixing()) << "an inaudible one-shot still runs to its end";
    effects->StopAll();
    EXPECT_FALSE(audio.IsMixing());
    // No new Play is needed, since the muted music kept its place and unmuting alone wakes the
    // device.
    music->SetMuted(false);
    EXPECT_TRUE(audio.IsMixing());
    music->Stop();
    EXPECT_FALSE(audio.IsMixing());
}

TEST(AudioSystemTest, FallsBackToTheDummyDriver) {
    AudioOptions options;
    // Only the first choice of driver is made unusable; the fallback keeps its default.
    options.driver = "no-such-driver";
    AudioSystem audio(options);
    EXPECT_FALSE(audio.IsSilent());
    EXPECT_EQ(audio.DriverName(), "dummy");
}

TEST(AudioSystemTest, RunsSilentlyWithoutAnyDriverAndLogsOnce) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // log.
    const auto logPath = std::filesystem::temp_directory_path() /
                         ("herofold-audio-" + std::to_string(getpid()) + ".log");
    // Set before the system is built, so that the message about the missing drivers lands in this
    // file.
    Log::SetFile(logPath.string());
    std::shared_ptr<AudioClip> survivor;
    {
        AudioOptions options;
        options.driver = "no-such-driver";
        // With the fallback unusable as well, the system has to run without a device.
        options.fallbackDriver = "no-such-fallback";
        AudioSystem audio(options);
        EXPECT_TRUE(audio.IsSilent());
        EXPECT_EQ(audio.DriverName(), "");
        const auto clip = audio.CreateClip(Synth::Tone(Waveform::Sine, 440, 0.25f));
        EXPECT_FALSE(clip->IsPlayable());
        // A clip knows its length even when there is no device to play it.
        EXPECT_NEAR(clip->Seconds(), 0.25f, 0.001f);
        auto effects = audio.CreateEffectSource();
        auto music = audio.CreateMusicSource();
        // A hundred calls, so that a message for each failed sound would show up in the line
        // count.
        for (int i = 0; i < 100; ++i) effects->PlayOneShot(*clip);
        music->Play(clip);
        music->SetVolume(0.5f);
        music->Stop();
        EXPECT_EQ(effects->PlayingCount(), 0);
        EXPECT_FALSE(music->IsPlaying());
        // Carries the clip past the end of the system, so its release is tested on its own below.
        survivor = clip;
    }
    survivor.reset();
    Log::SetFile("");
    std::ifstream log(logPath);
    int lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    // The single line has to cover the failed start, the ignored calls and the late release of the
    // clip.
    EXPECT_EQ(lines, 1);
    std::filesystem::remove(logPath);

    // The device opens again afterwards.
    AudioSystem audio;
    EXPECT_FALSE(audio.IsSilent());
}

TEST(AudioSystemTest, ClipsMayOutliveTheSystemAndOnlyOneSystemSounds) {
    std::shared_ptr<AudioClip> clip;
    {
        AudioSystem audio;
        // Built while the first system is alive, so it gets no sound; it is also destroyed first,
        // while the other one is still playing.
        AudioSystem second;
        EXPECT_TRUE(second.IsSilent());
        EXPECT_FALSE(audio.IsSilent());
        clip = audio.CreateClip(Synth::Tone(Waveform::Sine, 440, 1.0f));
        // The effect source is a temporary that is gone by the end of this statement, just after
        // its sound was started.
        audio.CreateEffectSource()->PlayOneShot(*clip);
    }
    clip.reset();  // freed after the mixer closed: no crash
}

}  // namespace
}  // namespace engine
