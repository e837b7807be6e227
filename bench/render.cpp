// The cost of one headless frame of 500 sprites and 250 short labels drawn
// through the engine's renderer and text cache, against a bare SDL loop that
// copies the same quads onto the same software renderer.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"

namespace {

using namespace engine;

constexpr int SPRITES = 500;
constexpr int LABELS = 250;
constexpr int SPRITE_TEXELS = 32;
// The random positions below subtract a written-out 64, so a change of this size has to be made
// there as well.
constexpr float SPRITE_SIZE = 64;

struct Label {
    std::string text;
    Rect box;
    TextStyle style;
};

// The three benchmarks share one of these, and with it one SDL renderer and one text cache. The
// text renderer is built on references to the renderer and the font, so it is declared after them
// and destroyed before them.
struct Scene {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Font> font;
    std::unique_ptr<TextRenderer> text;
    std::shared_ptr<Texture> atlas;
    std::vector<Sprite> sprites;
    std::vector<Rect> spriteRects;
    std::vector<Label> labels;
    // The bare loop's copies of the labels, pre-rendered in their colours.
    std::vector<SDL_Texture*> labelTextures;
    std::vector<SDL_Rect> labelRects;

    Scene() {
        renderer = Renderer::CreateHeadless();
        font = Font::OpenHangul();
        text = std::make_unique<TextRenderer>(*renderer, *font);
        // Sixteen little heroes in a 4×4 sheet.
        PixelCanvas sheet(4 * SPRITE_TEXELS, 4 * SPRITE_TEXELS);
        for (int i = 0; i < 16; ++i) {
            const float x = float(i % 4 * SPRITE_TEXELS), y = float(i / 4 * SPRITE_TEXELS);
            sheet.FillRoundedRect({x + 4, y + 2, 24, 28}, 6, Color32(40 + i * 12, 120, 255 - i * 10));
            sheet.FillCircle({x + 16, y + 12}, 7, Color32(255, 210, 170));
        }
        atlas = renderer->CreateTexture(sheet, TextureFilter::Nearest);
        // The fixed seed repeats the same positions and numbers on each run. The generator wraps
        // around in unsigned arithmetic, and the shift drops its lowest bits, which repeat
        // soonest.
        uint32_t seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % uint32_t(range));
        };
        for (int i = 0; i < SPRITES; ++i) {
            const int cell = i % 16;
            sprites.push_back({atlas,
                               {float(cell % 4 * SPRITE_TEXELS), float(cell / 4 * SPRITE_TEXELS), float(SPRITE_TEXELS),
                                float(SPRITE_TEXELS)}});
            // x falls between 0 and 655 and y between 0 and 1215, so a 64-pixel sprite never
            // crosses the frame's edge.
            spriteRects.push_back({float(next(720 - 64)), float(next(1280 - 64)), SPRITE_SIZE, SPRITE_SIZE});
        }
        for (int i = 0; i < LABELS; ++i) {
            Label label;
            const int value = 1000 + next(90000);
            char digits[16];
            std::snprintf(digits, sizeof digits, "%d,%03d", value / 1000, value % 1000);
            label.text = digits;
            label.box = {float(next(720 - 160)), float(next(1280 - 40)), 160, 40};
            label.style.size = 28;
            label.style.color = i % 5 == 0 ? Color(1, 0, 0) : Color::White();
            labels.push_back(label);
            // The bare loop's textures come from the engine's own layout, so both loops show the
            // text in the same places. A layout may hold several runs, so labelTextures is
            // parallel to labelRects and not to labels.
            const TextLayout layout = text->Layout(label.text, label.style, {label.box.width, label.box.height});
            for (const TextRun& run : layout.runs) {
                const SDL_Color colour{uint8_t(run.color.r * 255), uint8_t(run.color.g * 255), uint8_t(run.color.b * 255), 255};
                SDL_Surface* surface = TTF_RenderUTF8_Blended(font->Face(run.size, run.fontStyle), run.text.c_str(), colour);
                SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer->Handle(), surface);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                labelTextures.push_back(texture);
                // A run's rectangle is relative to its box, so the box's corner is added: a run at
                // x 12 in a box at x 300 is copied to 312. The size is the surface's own, which
                // avoids scaling.
                labelRects.push_back({int(label.box.x + run.rect.x), int(label.box.y + run.rect.y), surface->w, surface->h});
                SDL_FreeSurface(surface);
            }
        }
    }
    ~Scene() {
        // The destructor's body runs before the members are destroyed, so the renderer that owns
        // these textures is still alive here.
        for (SDL_Texture* texture : labelTextures) SDL_DestroyTexture(texture);
    }
};

// Built on the first call and kept until the program exits, so cached texts and statistics carry
// over from one benchmark to the next.
Scene& scene() {
    static Scene instance;
    return instance;
}

void BM_BareSdlFrame(benchmark::State& state) {
    Scene& s = scene();
    SDL_Renderer* sdl = s.renderer->Handle();
    SDL_Texture* atlas = s.atlas->Handle();
    for (auto _ : state) {
        // 30, 40, 60 is 0x1e283c, the colour BM_EngineFrame clears to.
        SDL_SetRenderDrawColor(sdl, 30, 40, 60, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < SPRITES; ++i) {
            const Rect& src = s.sprites[i].source;
            const Rect& dst = s.spriteRects[i];
            // The conversion to whole pixels is part of the timed loop. It loses nothing, since
            // the coordinates were made from integers.
            const SDL_Rect from{int(src.x), int(src.y), int(src.width), int(src.height)};
            const SDL_Rect to{int(dst.x), int(dst.y), int(dst.width), int(dst.height)};
            SDL_RenderCopy(sdl, atlas, &from, &to);
        }
        for (size_t i = 0; i < s.labelTextures.size(); ++i) SDL_RenderCopy(sdl, s.labelTextures[i], nullptr, &s.labelRects[i]);
        SDL_RenderFlush(sdl);
    }
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

void BM_EngineFrame(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.renderer->Clear(Color::Hex(0x1e283c));
        for (int i = 0; i < SPRITES; ++i) s.renderer->Draw(s.sprites[i], s.spriteRects[i]);
        // Labels come after the sprites, as in the bare loop, so both cover the same pixels in the
        // same order. There is no warm-up frame, so texts not yet cached are rendered within the
        // first timed iteration.
        for (const Label& label : s.labels) s.text->DrawText(label.text, label.style, label.box);
        s.renderer->Present();
    }
    // This is the shared text renderer's running total, not a count per frame, and it includes
    // earlier calls in the same process.
    state.counters["texts_rendered"] = double(s.text->Stats().textsRendered);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

// A damage number never shown before: layout, render and upload of its texture.
void BM_NewLabelText(benchmark::State& state) {
    Scene& s = scene();
    TextStyle style;
    style.size = 28;
    int value = 100000;
    // The increment gives each iteration of this loop a text it has not used before, beginning
    // with "100001". The scene's own labels contain a comma and end at 90,999, so they cannot
    // supply a cached match.
    for (auto _ : state) s.text->DrawText(std::to_string(++value), style, {100, 100, 160, 40});
}
BENCHMARK(BM_NewLabelText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
