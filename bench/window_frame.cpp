// What a window's frame costs the main thread before the rasteriser sees it: recording its draws
// and comparing them with the last frame shown, for a frame of the main scene's size (about 250
// draws) where nothing changed, where a few draws moved (a hero's swing, a number), and where a
// quarter of them did (a full field).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

constexpr int DRAWS = 250;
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

}  // namespace

BENCHMARK_MAIN();
