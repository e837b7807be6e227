// The audio callback's work: one device buffer (1024 stereo frames at 44.1 kHz, 23 ms of sound)
// mixed from the field's music loop (22 kHz mono, up-sampled) and a number of effects at once.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "game/content/ContentLoader.h"
#include "game/ui/SoundBank.h"

namespace {

constexpr int DEVICE_RATE = 44100;
constexpr size_t DEVICE_FRAMES = 1024;

void BM_MixADeviceBuffer(benchmark::State& state) {
    engine::AudioSystem audio({.driver = "dummy"});
    const auto music = audio.StreamWav(game::SoundBank::Music(game::ContentLoader::DefaultFolder(), game::SoundBank::MAIN_MUSIC_FILE));
    const auto effect = game::SoundBank::EffectClip(audio, game::SoundBank::Effect::Collection);
    const int effects = int(state.range(0));
    engine::AudioMixer mixer(1 + effects, DEVICE_RATE);
    std::vector<int16_t> buffer(DEVICE_FRAMES * 2);
    for (auto _ : state) {
        state.PauseTiming();
        mixer.Start(0, music->Samples(), 0.8f, true);
        for (int i = 0; i < effects; ++i) mixer.Start(1 + i, effect->Samples(), 0.7f, false);
        state.ResumeTiming();
        mixer.Mix(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}

}  // namespace

BENCHMARK(BM_MixADeviceBuffer)->Arg(0)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
