// What a face costs to serve another size: opening a face for it, setting an open face to it, and,
// for scale, rendering a run and measuring a text with the glyphs already loaded. The text fitter and
// the counters change sizes all the time, so Font keeps few faces only if a change of size is cheap.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/FontFileReader.h"
#include "engine/text/FontLocator.h"

namespace {

using engine::Font;
using engine::FontFile;
using engine::FontLocator;

// A typical line of the field: a hero's name and a count, in Korean and English.
constexpr const char* RUN = "용사 레벨 12 · Hero 1,234";

class FontEnvironment {
public:
    FontEnvironment() {
        engine::Log::SetQuiet(true);
        TTF_Init();
        file = FontLocator::FindTextFont(false);
    }
    ~FontEnvironment() { TTF_Quit(); }
    std::optional<FontFile> file;
};

FontEnvironment& Environment() {
    static FontEnvironment environment;
    return environment;
}

// Through SDL's stdio file (0) or the game's own reader (1).
TTF_Font* OpenFace(const FontFile& file, int size, bool ownReader) {
    if (!ownReader) return TTF_OpenFontIndex(file.path.c_str(), size, file.faceIndex);
    return TTF_OpenFontIndexRW(engine::FontFileReader::Open(file.path), 1, size, file.faceIndex);
}

int Measure(TTF_Font* face) {
    int width = 0, height = 0;
    TTF_SizeUTF8(face, RUN, &width, &height);
    return width;
}

// A face opened at a size, the run measured at it, and closed again.
void BM_FontFaceOpenMeasureClose(benchmark::State& state) {
    const auto& file = Environment().file;
    if (!file) return state.SkipWithError("no font installed");
    int size = 20;
    for (auto _ : state) {
        TTF_Font* face = OpenFace(*file, size, state.range(0));
        benchmark::DoNotOptimize(Measure(face));
        TTF_CloseFont(face);
        size = size == 20 ? 28 : 20;
    }
}
BENCHMARK(BM_FontFaceOpenMeasureClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One face set to another size, and the run measured at it (its glyphs loaded again).
void BM_FontFaceResizeMeasure(benchmark::State& state) {
    const auto& file = Environment().file;
    if (!file) return state.SkipWithError("no font installed");
    TTF_Font* face = OpenFace(*file, 20, state.range(0));
    int size = 20;
    for (auto _ : state) {
        size = size == 20 ? 28 : 20;
        TTF_SetFontSize(face, size);
        benchmark::DoNotOptimize(Measure(face));
    }
    TTF_CloseFont(face);
}
BENCHMARK(BM_FontFaceResizeMeasure)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The run measured at the size its face is at (glyphs cached).
void BM_FontMeasureSameSize(benchmark::State& state) {
    const auto& file = Environment().file;
    if (!file) return state.SkipWithError("no font installed");
    TTF_Font* face = TTF_OpenFontIndex(file->path.c_str(), 20, file->faceIndex);
    for (auto _ : state) benchmark::DoNotOptimize(Measure(face));
    TTF_CloseFont(face);
}
BENCHMARK(BM_FontMeasureSameSize)->Unit(benchmark::kMicrosecond);

// The run rendered at the size its face is at, as a text page does for every run it takes in.
void BM_FontRenderRun(benchmark::State& state) {
    const auto& file = Environment().file;
    if (!file) return state.SkipWithError("no font installed");
    TTF_Font* face = TTF_OpenFontIndex(file->path.c_str(), int(state.range(0)), file->faceIndex);
    for (auto _ : state) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(face, RUN, SDL_Color{255, 255, 255, 255});
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
    }
    TTF_CloseFont(face);
}
BENCHMARK(BM_FontRenderRun)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

// Through Font: a fitter's sweep, the run measured at every size from 12 to 40 in regular and bold,
// then the body size again; the counters say how many faces were opened and set to a new size.
void BM_FontFitterSweep(benchmark::State& state) {
    std::unique_ptr<Font> font = Font::OpenHangul();
    if (!font) return state.SkipWithError("no font installed");
    for (auto _ : state) {
        for (int size = 40; size >= 12; size -= 2) {
            benchmark::DoNotOptimize(font->MeasureWidth(RUN, size));
            benchmark::DoNotOptimize(font->MeasureWidth(RUN, size, Font::BOLD));
        }
        benchmark::DoNotOptimize(font->MeasureWidth(RUN, 24));
    }
    state.counters["faces_opened"] = double(font->Stats().facesOpened);
    state.counters["faces_resized_per_sweep"] =
        benchmark::Counter(double(font->Stats().facesResized), benchmark::Counter::kAvgIterations);
    state.counters["faces_open"] = double(font->OpenFaces());
}
BENCHMARK(BM_FontFitterSweep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
