// The damage-per-second meter in the real main scene (headless, not drawn):
// - one tick: the sample, the average, the label, the best and the eleven achievement checks, and the
//   refresh of the HUD and the status window it drives;
// - AddDPSDamage, called once per strike, against a plain float addition; its allocations per call
//   heap growth over the run is reported (there must be none).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"
#include "game/stages/DPSManager.h"

namespace {

struct Scene {
    std::unique_ptr<engine::Engine> engine;

    Scene() {
        engine::Log::SetQuiet(true);
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 3});
        engine->AddSystem<engine::StoreSystem>("");
        engine->AddSystem<engine::TweenManager>();
        engine::StoreSystem::Store().SetInt(game::UnitGenerator::PAUSE_SPAWN_KEY, 1);
        game::MainScene::Register(*engine, {});
        game::CloudManager::PersistentData = game::PersistentData{};
        engine->LoadScene(game::MainScene::NAME);
        engine->RunFrames(1);
    }
};

void BM_DpsTick(benchmark::State& state) {
    Scene scene;
    game::DPSManager& meter = *game::DPSManager::Instance;
    float damage = 1000;
    for (auto _ : state) {
        meter.AddDPSDamage(damage += 37);
        meter.Tick();
    }
}
BENCHMARK(BM_DpsTick)->Unit(benchmark::kMicrosecond);

void BM_AddDpsDamage(benchmark::State& state) {
    Scene scene;
    game::DPSManager& meter = *game::DPSManager::Instance;
    const size_t before = mallinfo2().uordblks;
    float amount = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        meter.AddDPSDamage(amount);
    }
    state.counters["heap_bytes_grown"] = static_cast<double>(mallinfo2().uordblks - before);
    benchmark::DoNotOptimize(meter.DPS());
}
BENCHMARK(BM_AddDpsDamage);

void BM_AddDpsDamageReference(benchmark::State& state) {
    float sum = 0;
    float amount = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        sum += amount;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AddDpsDamageReference);

}  // namespace

BENCHMARK_MAIN();
