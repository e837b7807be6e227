// What a drawn frame costs the main thread before the rasteriser sees it: walking the scene for
// what draws (the world's sprites and particles, the interface canvases and their elements) and
// recording the draws, on a window's renderer, where draws are recorded and done only at the
// present. SDL's dummy video driver gives the window, so no display is needed. On the main scene of
// a new game (5 heroes) and on the full field (the content's population cap, 30 heroes); logic
// frames run between drawn frames as in the game, outside the timing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"

namespace {

constexpr int NEW_GAME_FIELD = 5;
// The first field plus every level of the two items that widen it (content/items.json).
constexpr int POPULATION_CAP = 5 + 20 + 5;
constexpr int FOUND_HEROES = 8;

struct WindowField {
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    engine::SceneRenderer* drawing = nullptr;

    explicit WindowField(int heroes) {
        engine::Log::SetQuiet(true);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        renderer = engine::Renderer::CreateWindowed();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 9, .skipDrawing = true});
        engine->AddSystem<engine::StoreSystem>("");
        engine->AddSystem<engine::TweenManager>();
        if (renderer) drawing = &engine->AddSystem<engine::SceneRenderer>(*renderer);
        game::MainScene::Register(*engine, {});
        game::PersistentData record;
        record.TotalImprovement->maxUnitCount = heroes;
        record.HeroProfiles.resize(24, {1, false, false, false});
        for (int i = 0; i < FOUND_HEROES; ++i) record.HeroProfiles[i].Found = true;
        for (int i = 0; i < heroes; ++i) {
            const float x = -2.7f + 0.6f * static_cast<float>(i % 10);
            const float y = -3.4f + 3.0f * static_cast<float>(i / 10) / float(heroes / 10 + 1);
            record.UnitData.push_back({i % FOUND_HEROES, 100, {x, y, 0}, 0.07f * static_cast<float>(i % 7)});
        }
        game::CloudManager::PersistentData = record;
        engine->LoadScene(game::MainScene::NAME);
        engine->Step(2);  // heroes under way
    }
};

void drawnFrames(benchmark::State& state, int heroes) {
    WindowField field(heroes);
    if (!field.drawing) {
        state.SkipWithError("no window (SDL's dummy video driver)");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        field.engine->RunFrames(4);  // the logic between two drawn frames in power save
        state.ResumeTiming();
        field.drawing->DrawFrame(field.engine->scene());
    }
    state.counters["roots"] = double(field.engine->scene().RootObjects().size());
    state.counters["active_roots"] = double(field.engine->scene().ActiveRootObjects().size());
}

void BM_MainSceneDrawnFrameCollection(benchmark::State& state) { drawnFrames(state, NEW_GAME_FIELD); }
BENCHMARK(BM_MainSceneDrawnFrameCollection)->Unit(benchmark::kMicrosecond);

void BM_FullFieldDrawnFrameCollection(benchmark::State& state) { drawnFrames(state, POPULATION_CAP); }
BENCHMARK(BM_FullFieldDrawnFrameCollection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
