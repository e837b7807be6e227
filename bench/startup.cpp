// What making the game's pictures and sounds costs at start-up: every hero,
// monster, background, icon and particle, the logo, every sound effect and
// both music loops, each on its own and all together. The main scene draws
// its backgrounds, the first monster and the heroes on the field when it
// starts, and the sound bank makes its clips; the rest is drawn when first
// shown. The game must show its first frame within a second.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "game/art/ArtLibrary.h"
#include "game/art/BackgroundArt.h"
#include "game/art/IconArt.h"
#include "game/art/LogoArt.h"
#include "game/art/ParticleArt.h"
#include "game/audio/MusicLoader.h"
#include "game/audio/MusicSynth.h"
#include "game/content/ContentLoader.h"
#include "game/ui/SoundBank.h"

namespace {

constexpr int HEROES = 40;
constexpr int MONSTERS = 100;

void DrawHeroes() {
    for (int number = 0; number < HEROES; ++number) benchmark::DoNotOptimize(game::ArtLibrary::DrawHero(number));
}

void DrawMonsters() {
    for (int stage = 0; stage < MONSTERS; ++stage) benchmark::DoNotOptimize(game::ArtLibrary::DrawMonster(stage));
}

void DrawBackgrounds() {
    for (int theme = 0; theme < game::BackgroundArt::THEME_COUNT; ++theme) benchmark::DoNotOptimize(game::BackgroundArt::Draw(theme));
}

void DrawSmallArt() {
    for (int icon = 0; icon < game::IconArt::COUNT; ++icon) benchmark::DoNotOptimize(game::IconArt::Draw(game::Icon(icon)));
    for (int shape = 0; shape < game::ParticleArt::COUNT; ++shape) {
        benchmark::DoNotOptimize(game::ParticleArt::Draw(game::ParticleShape(shape)));
    }
    benchmark::DoNotOptimize(game::LogoArt::Draw());
}

void MakeEffects() {
    for (int kind = 0; kind < game::SoundBank::EFFECT_COUNT; ++kind) {
        const auto effect = game::SoundBank::Effect(kind);
        const int variants = effect == game::SoundBank::Effect::Attack ? game::SoundBank::ATTACK_VARIANTS : 1;
        for (int variant = 0; variant < variants; ++variant) benchmark::DoNotOptimize(game::SoundBank::MakeEffect(effect, variant));
    }
}

void RenderMusic() {
    for (const char* file : {game::SoundBank::TITLE_MUSIC_FILE, game::SoundBank::MAIN_MUSIC_FILE}) {
        benchmark::DoNotOptimize(game::MusicSynth::Render(game::MusicLoader::Load(game::ContentLoader::DefaultFolder(), file)));
    }
}

void BM_DrawAllHeroes(benchmark::State& state) {
    for (auto _ : state) DrawHeroes();
}
void BM_DrawAllMonsters(benchmark::State& state) {
    for (auto _ : state) DrawMonsters();
}
void BM_DrawAllBackgrounds(benchmark::State& state) {
    for (auto _ : state) DrawBackgrounds();
}
void BM_DrawIconsParticlesAndLogo(benchmark::State& state) {
    for (auto _ : state) DrawSmallArt();
}
void BM_MakeAllSoundEffects(benchmark::State& state) {
    for (auto _ : state) MakeEffects();
}
void BM_RenderBothMusicLoops(benchmark::State& state) {
    for (auto _ : state) RenderMusic();
}
// Handing the field's loop to the mixer, as each scene does once it is rendered (on the dummy driver).
void BM_MusicClipForTheMixer(benchmark::State& state) {
    engine::AudioSystem audio({.driver = "dummy"});
    const game::SoundBank::Wav music = game::SoundBank::Music(game::ContentLoader::DefaultFolder(), game::SoundBank::MAIN_MUSIC_FILE);
    for (auto _ : state) benchmark::DoNotOptimize(audio.StreamWav(music));
}

// Everything at once: far more than any start needs, and still the budget to beat.
void BM_EveryPictureAndSound(benchmark::State& state) {
    for (auto _ : state) {
        DrawHeroes();
        DrawMonsters();
        DrawBackgrounds();
        DrawSmallArt();
        MakeEffects();
        RenderMusic();
    }
}

BENCHMARK(BM_DrawAllHeroes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAllMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAllBackgrounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawIconsParticlesAndLogo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeAllSoundEffects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderBothMusicLoops)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicClipForTheMixer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryPictureAndSound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
