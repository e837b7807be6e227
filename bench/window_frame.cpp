// What a window's frame costs: first the main thread's part before the rasteriser sees it,
// recording its draws and comparing them with the last frame shown, for a frame of the main
// scene's size (about 250 draws) where nothing changed, where a few draws moved (a hero's swing, a
// number), and where a quarter of them did (a full field); then whole frames of the real scene.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/economy/ShopManager.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/save/DateTimeText.h"
#include "game/scenes/MainScene.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/NewCollectionPanel.h"

namespace {

using namespace engine;

constexpr int DRAWS = 250;
// The first field plus every level of the two items that widen it (content/items.json).
constexpr int POPULATION_CAP = 5 + 20 + 5;
constexpr SDL_Rect WINDOW{0, 0, 450, 800};

DrawCommand copyAt(const std::shared_ptr<const Texture>& texture, int i, float shift) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Copy;
    command.texture = texture;
    command.colour = Color32(255, 255, 255);
    command.source = {0, 0, 32, 32};
    command.destination = {float(i % 15) * 30 + shift, float(i / 15) * 45, 28, 40};
    command.clip = WINDOW;
    return command;
}

// Every `changedEvery`th draw moves by a pixel from one frame to the next (0: none does).
void compareFrames(benchmark::State& state, int changedEvery) {
    auto renderer = Renderer::CreateHeadless();
    const std::shared_ptr<const Texture> texture =
        renderer->CreateTexture(PixelCanvas(32, 32, Color32(200, 100, 50)), TextureFilter::Nearest);
    DrawList shown, next;
    for (int i = 0; i < DRAWS; ++i) shown.Add(copyAt(texture, i, 0));
    size_t rectangles = 0;
    for (auto _ : state) {
        next.Clear();
        for (int i = 0; i < DRAWS; ++i) next.Add(copyAt(texture, i, changedEvery && i % changedEvery == 0 ? 1.0f : 0));
        DirtyArea changed = next.ChangedSince(shown);
        rectangles = changed.Rectangles().size();
        benchmark::DoNotOptimize(rectangles);
    }
    state.counters["rectangles"] = double(rectangles);
}

void BM_WindowFrameUnchanged(benchmark::State& state) { compareFrames(state, 0); }
BENCHMARK(BM_WindowFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_WindowFrameFewMoved(benchmark::State& state) { compareFrames(state, 50); }
BENCHMARK(BM_WindowFrameFewMoved)->Unit(benchmark::kMicrosecond);

void BM_WindowFrameQuarterMoved(benchmark::State& state) { compareFrames(state, 4); }
BENCHMARK(BM_WindowFrameQuarterMoved)->Unit(benchmark::kMicrosecond);

// What a real window frame of the main scene costs, drawn: recording the scene's draws, comparing
// them with the last frame shown and drawing what changed, for the main scene of a new game, the
// same with the new-hero panel open over it (after its celebration), and the full field (the
// content's population cap). It needs a window: under the dummy video driver
// (SDL_VIDEODRIVER=dummy) SDL's software renderer draws; under a display (xvfb-run) the one the
// game gets, Mesa's llvmpipe here. The counters are per frame: draws recorded, of them left out
// as hidden, draw calls made, the pixels they covered, how often the texture changed between
// calls and how often the texture, blend or clip did (llvmpipe keeps about 64 KB for each of those;
// set_ups_most: in the fullest frame).
// CPU time is the whole process's (a rasteriser draws on threads of its own).
struct WindowScene {
    std::unique_ptr<Renderer> renderer;  // outlives the engine's scene renderer
    std::unique_ptr<Engine> engine;

    // A new game, or a full field of `heroes` found heroes at a mid-game level.
    explicit WindowScene(int heroes = 0) {
        Log::SetQuiet(true);
        renderer = Renderer::CreateWindowed({.title = "bench", .width = 450, .height = 800});
        if (!renderer) return;
        engine = std::make_unique<Engine>(EngineOptions{.headless = true, .seed = 3});
        engine->AddSystem<StoreSystem>("");
        engine->AddSystem<TweenManager>();
        engine->AddSystem<SceneRenderer>(*renderer);
        StoreSystem::Store().SetInt(game::UnitGenerator::PAUSE_SPAWN_KEY, 1);
        game::MainScene::Register(*engine, {});
        game::PersistentData record;
        if (heroes > 0) {
            record.TotalImprovement->maxUnitCount = heroes;
            record.HeroProfiles.resize(24, {60, false, false, false});
            for (int i = 0; i < 6; ++i) record.HeroProfiles[size_t(i)].Found = true;
            for (int i = 0; i < heroes; ++i) {
                const float x = -2.6f + 0.58f * float(i % 10), y = -3.4f + 0.75f * float(i / 10);
                record.UnitData.push_back({i % 6, 100, {x, y, 0}, 0.1f * float(i % 7)});
            }
            record.ItemProfiles.resize(19, {1, game::DateTimeText::Format(game::UtcNow())});
        }
        game::CloudManager::PersistentData = record;
        StoreSystem::Store().SetInt("REVIEW", 1);  // its request would cover the field
        engine->LoadScene(game::MainScene::NAME);
        engine->Step(2);
    }
};

void drawFrames(benchmark::State& state, WindowScene& scene, bool whole = false,
                const std::function<void()>& beforeFrame = {}) {
    if (!scene.renderer) {
        state.SkipWithError("no window (set SDL_VIDEODRIVER=dummy, or run under a display)");
        return;
    }
    Renderer::PresentReport sum;
    size_t frames = 0, mostSetUps = 0;
    for (auto _ : state) {
        if (whole) scene.renderer->RedrawAll();
        if (beforeFrame) beforeFrame();
        scene.engine->Frame(Engine::FRAME_TIME);
        const Renderer::PresentReport& report = scene.renderer->LastPresent();
        sum.recorded += report.recorded, sum.hidden += report.hidden, sum.drawn += report.drawn;
        sum.rectangles += report.rectangles, sum.pixels += report.pixels, sum.textureChanges += report.textureChanges, sum.setUps += report.setUps;
        mostSetUps = std::max(mostSetUps, report.setUps);
        ++frames;
    }
    const double n = double(std::max<size_t>(frames, 1));
    state.counters["recorded"] = double(sum.recorded) / n;
    state.counters["hidden"] = double(sum.hidden) / n;
    state.counters["drawn"] = double(sum.drawn) / n;
    state.counters["rectangles"] = double(sum.rectangles) / n;
    state.counters["pixels"] = double(sum.pixels) / n;
    state.counters["texture_changes"] = double(sum.textureChanges) / n;
    state.counters["set_ups"] = double(sum.setUps) / n;
    state.counters["set_ups_most"] = double(mostSetUps);
}

// The fullest frames, drawn whole each time as when they open: each shop (0, 1, ...) and the heroes'
// book (-1), every hero found. What llvmpipe keeps follows the fullest present so far.
void BM_WindowPanelDrawnWhole(benchmark::State& state) {
    WindowScene scene;
    if (scene.engine) {
        game::Game& game = *game::Game::Instance;
        for (auto& hero : game.HeroProfiles) hero.Found = true;
        const int panel = int(state.range(0));
        if (panel < 0) {
            game::CollectionWindow::Instance->OpenCollectionWindow();
        } else if (size_t(panel) < game::ShopManager::Instance->shopPanels.size()) {
            game::ShopManager::Instance->ToggleShop(game::ShopManager::Instance->shopPanels[size_t(panel)]);
        } else {
            state.SkipWithError("no such shop");
            return;
        }
        scene.engine->Step(1);
    }
    drawFrames(state, scene, true);
}
BENCHMARK(BM_WindowPanelDrawnWhole)->DenseRange(-1, 3)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_WindowMainSceneFrame(benchmark::State& state) {
    WindowScene scene;
    drawFrames(state, scene);
}
BENCHMARK(BM_WindowMainSceneFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_WindowPanelOpenFrame(benchmark::State& state) {
    WindowScene scene;
    if (scene.engine) {
        game::NewCollectionPanel::Instance->OpenNewCollectionPanel(game::Game::Instance->HeroProfiles[0], "New Hero!",
                                                                   false);
        scene.engine->Step(1);
    }
    drawFrames(state, scene);
}
BENCHMARK(BM_WindowPanelOpenFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The new-hero panel's first five seconds: its confetti and sparks thrown over it, opened again
// every five seconds (when the game takes its effects away), so every frame is one of those. Two
// whole rounds, always: the pieces start close together and spread, so a part of a round would
// weigh the one or the other more from run to run.
constexpr int CONFETTI_FRAMES = int(game::NewCollectionPanel::PARTICLE_SECONDS * 60);
void BM_WindowConfettiFrame(benchmark::State& state) {
    WindowScene scene;
    if (!scene.renderer) {
        drawFrames(state, scene);
        return;
    }
    game::NewCollectionPanel& panel = *game::NewCollectionPanel::Instance;
    const game::HeroProfile& hero = game::Game::Instance->HeroProfiles[0];
    panel.OpenNewCollectionPanel(hero, "New Hero!", true);
    int frame = 0;
    drawFrames(state, scene, false, [&] {
        if (++frame % CONFETTI_FRAMES == 0) panel.OpenNewCollectionPanel(hero, "New Hero!", true);
    });
}
BENCHMARK(BM_WindowConfettiFrame)->Iterations(2 * CONFETTI_FRAMES)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_WindowFullFieldFrame(benchmark::State& state) {
    WindowScene scene(POPULATION_CAP);
    drawFrames(state, scene);
}
BENCHMARK(BM_WindowFullFieldFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
