// The damage-per-second meter in the real main scene (headless, not drawn):
// - one tick: the sample, the average, the label, the best and the eleven achievement checks, and the
//   refresh of the HUD and the status window it drives;
// - AddDPSDamage, called once per strike, against a plain float addition; its allocations per call
//   heap growth over the run is reported (there must be none).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "engine/core/Engine.h"
#include "BenchMainScene.h"
#include "game/stages/DPSManager.h"

namespace {

using Scene = BenchMainScene;

void BM_DpsTick(benchmark::State& state) {
    Scene scene(3);
    game::DPSManager& meter = *game::DPSManager::Instance;
    float damage = 1000;
    for (auto _ : state) {
        meter.AddDPSDamage(damage += 37);
        meter.Tick();
    }
}
BENCHMARK(BM_DpsTick)->Unit(benchmark::kMicrosecond);

void BM_AddDpsDamage(benchmark::State& state) {
    Scene scene(3);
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
