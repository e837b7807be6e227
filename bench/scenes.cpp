// What building each scene costs, the way a start or the Start button builds it: a fresh engine
// with a scene renderer on a headless renderer (so the art is drawn into textures) and audio on
// the dummy driver, the scene built and its first frame run, without drawing; and the main
// scene built after the title has been shown for a second, as pressing Start builds it. The sound bank's
// effects stay made between iterations, as they do within a run; the art does not, nor the music
// (a loop no scene holds is rendered again, over the title's frames).
// Also the font, which every window opens before its first frame, and laying out a changing
// counter at one size or at many.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/StoreSystem.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/TweenManager.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"
#include "game/title/TitleScene.h"

namespace {

engine::AudioSystem& Audio() {
    static engine::AudioSystem audio({.driver = "dummy"});
    return audio;
}

// With afterTitle, the title is shown first until its warm-up is done, as before Start is pressed.
void BuildScene(benchmark::State& state, const char* name, bool afterTitle = false) {
    engine::Log::SetQuiet(true);
    const auto renderer = engine::Renderer::CreateHeadless();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 1, .skipDrawing = true});
        engine->AddSystem<engine::StoreSystem>("");
        engine->AddSystem<engine::TweenManager>();
        engine->AddSystem<engine::SceneRenderer>(*renderer);
        engine::StoreSystem::Store().SetInt(game::UnitGenerator::PAUSE_SPAWN_KEY, 1);
        game::TitleScene::Register(*engine, {.audio = &Audio(), .storePageAddress = ""});
        game::MainScene::Register(*engine, {.audio = &Audio()});
        game::CloudManager::PersistentData = game::PersistentData{};
        if (afterTitle) {
            engine->LoadScene(game::TitleScene::NAME);
            engine->Step(1);
        }
        state.ResumeTiming();
        engine->LoadScene(name);
        engine->RunFrames(1);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_BuildTitleScene(benchmark::State& state) { BuildScene(state, game::TitleScene::NAME); }
void BM_BuildMainScene(benchmark::State& state) { BuildScene(state, game::MainScene::NAME); }
// Pressing Start: the title has drawn the field's pictures ahead.
void BM_BuildMainSceneAfterTheTitle(benchmark::State& state) { BuildScene(state, game::MainScene::NAME, true); }

void BM_OpenTheFont(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::Font::OpenHangul());
}

// A counter's new value laid out (measured), its size cycling through as many sizes as the
// argument: up to Font::MAX_OPEN_FACES each keeps its face; beyond, a face is set to another size
// at every layout and loads its glyphs again.
void BM_LayOutACounter(benchmark::State& state) {
    const auto font = engine::Font::OpenHangul();
    engine::TextStyle counter;
    int value = 1000;
    for (auto _ : state) {
        counter.size = 20 + value % int(state.range(0));
        benchmark::DoNotOptimize(engine::TextLayout::Build(*font, "골드 " + std::to_string(++value), counter, {}));
    }
}

BENCHMARK(BM_BuildTitleScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMainScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMainSceneAfterTheTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutACounter)->Arg(1)->Arg(engine::Font::MAX_OPEN_FACES)->Arg(2 * engine::Font::MAX_OPEN_FACES)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
