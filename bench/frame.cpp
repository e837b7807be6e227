// The cost of drawing one headless frame of a scene through the scene
// renderer: 500 sprite renderers in the world and 250 short labels on a
// canvas (their text cached), against a bare SDL loop that copies the same
// quads, from textures made once, onto the same kind of software renderer.
// The ratio of the two is the scene renderer's overhead: walking the scene,
// sorting, laying out through the camera and the canvas, the label cache.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/OrthographicView.h"
#include "engine/core/Engine.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

constexpr int SPRITES = 500;
constexpr int LABELS = 250;
constexpr int SPRITE_TEXELS = 32;
constexpr float SPRITE_SCALE = 2;  // shown 64 pixels wide
// The random label positions below subtract this box from the 720 by 1280 frame, so a larger box
// also narrows the range they are drawn from.
constexpr Vector2 LABEL_BOX{160, 40};
constexpr int LABEL_SIZE = 28;
constexpr Color BACKGROUND = Color::Hex(0x1E283C);

// Where things go, the same for both loops.
struct Layout {
    struct Quad {
        Rect source;
        Rect screen;
    };
    struct Text {
        std::string text;
        Rect box;
        Color colour;
    };
    std::vector<Quad> sprites;
    std::vector<Text> labels;

    Layout() {
        // A fixed seed gives the same layout on every run, so timings can be compared. The
        // generator is linear congruential and relies on unsigned wrap-around. Its low bits repeat
        // after short periods, so the lowest 8 are shifted out before the modulo. The range must
        // be above 0.
        uint32_t seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % uint32_t(range));
        };
        const float size = SPRITE_TEXELS * SPRITE_SCALE;
        for (int i = 0; i < SPRITES; ++i) {
            // The sheet is 4 cells by 4, read row by row: sprite 21 takes cell 5, which is column
            // 1, row 1, so its source starts at texel (32, 32).
            const int cell = i % 16;
            // With a size of 64, x is drawn from 0 to 655 and y from 0 to 1215, which keeps the
            // quad inside the frame. Braces evaluate left to right, so x is drawn before y;
            // swapping them changes the whole layout after it.
            sprites.push_back({{float(cell % 4 * SPRITE_TEXELS), float(cell / 4 * SPRITE_TEXELS), float(SPRITE_TEXELS),
                                float(SPRITE_TEXELS)},
                               {float(next(720 - int(size))), float(next(1280 - int(size))), size, size}});
        }
        for (int i = 0; i < LABELS; ++i) {
            // Values run from 1000 to 90999. The padded remainder keeps the zeros: 12045 becomes
            // "12,045". The longest text is 6 characters and its terminator, well within the 16.
            const int value = 1000 + next(90000);
            char digits[16];
            std::snprintf(digits, sizeof digits, "%d,%03d", value / 1000, value % 1000);
            labels.push_back({digits,
                              {float(next(720 - int(LABEL_BOX.x))), float(next(1280 - int(LABEL_BOX.y))), LABEL_BOX.x,
                               LABEL_BOX.y},
                              i % 5 == 0 ? Color(1, 0.2f, 0.2f) : Color::White()});
        }
    }
};

// Each hero stays inside its 32-texel cell, the body covering 4 to 28 across and 2 to 30 down, so
// nothing spills into a neighbour's source rectangle. The body colour changes with the cell, and
// at cell 15 red is 220 and blue 105, still within a byte.
PixelCanvas HeroSheet() {
    PixelCanvas sheet(4 * SPRITE_TEXELS, 4 * SPRITE_TEXELS);
    for (int i = 0; i < 16; ++i) {
        const float x = float(i % 4 * SPRITE_TEXELS), y = float(i / 4 * SPRITE_TEXELS);
        sheet.FillRoundedRect({x + 4, y + 2, 24, 28}, 6, Color32(uint8_t(40 + i * 12), 120, uint8_t(255 - i * 10)));
        sheet.FillCircle({x + 16, y + 12}, 7, Color32(255, 210, 170));
    }
    return sheet;
}

// The scene renderer drawing a scene of sprite renderers and labels.
struct EngineFrame {
    // Declared before the engine because members are destroyed in reverse order: the scene
    // renderer inside the engine is built on a reference to this renderer, which must outlive it.
    std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless();
    Engine engine;
    SceneRenderer* drawing;

    explicit EngineFrame(const Layout& layout) {
        drawing = &engine.AddSystem<SceneRenderer>(*renderer);
        drawing->clearColor = BACKGROUND;
        Scene& scene = engine.scene();
        auto atlas = renderer->CreateTexture(HeroSheet(), TextureFilter::Nearest);
        const OrthographicView view{};
        for (const Layout::Quad& quad : layout.sprites) {
            GameObject& hero = scene.CreateObject("Hero");
            // The layout is in screen pixels and transforms are in world units, so the centre of
            // the quad is taken back through a default view. The scene's camera has to agree with
            // that view for the quads to land where the bare loop puts them.
            hero.transform().SetPosition(view.ScreenToWorld(quad.screen.Center()));
            hero.transform().SetLocalScale({SPRITE_SCALE, SPRITE_SCALE, 1});
            auto& sprite = hero.AddComponent<SpriteRenderer>();
            sprite.sprite = {atlas, quad.source};
        }
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>().Stretch();
        canvas.AddComponent<Canvas>();
        for (const Layout::Text& text : layout.labels) {
            GameObject& object = scene.CreateObject("Damage", &canvas.transform());
            auto& rect = object.AddComponent<RectTransform>();
            rect.Place({0, 0}, LABEL_BOX, {0, 0});
            // The box is measured down from the top and the anchored position up from the bottom,
            // so the box's lower edge is flipped: a box at y 100 with height 40 ends at 140 and
            // gets 1280 - 140 = 1140.
            rect.anchoredPosition = {text.box.x, 1280 - text.box.yMax()};
            auto& label = object.AddComponent<Label>();
            label.SetText(text.text);
            label.fontSize = LABEL_SIZE;
            label.alignment = TextAnchor::UpperLeft;
            label.color = text.colour;
        }
    }
    void Draw() {
        drawing->DrawFrame(engine.scene());
        renderer->Present();
    }
};

// Plain SDL: a software renderer on a 720×1280 surface, the same textures
// made once, the same quads copied in the same order.
struct BareFrame {
    // The software renderer draws into this surface, so the surface must be declared first to be
    // initialised first, and must be freed after the renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* atlas = nullptr;
    std::vector<SDL_Rect> spriteSources, spriteRects;
    std::vector<SDL_Texture*> labelTextures;
    std::vector<SDL_Rect> labelRects;

    BareFrame(const Layout& layout, Font& font) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        const PixelCanvas sheet = HeroSheet();
        std::vector<uint32_t> argb;
        // ARGB8888 packs alpha into the top byte, then red, green and blue: an opaque (40, 120,
        // 255) becomes 0xFF2878FF.
        for (const Color32& p : sheet.Pixels()) argb.push_back(uint32_t(p.a) << 24 | p.r << 16 | p.g << 8 | p.b);
        atlas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sheet.Width(), sheet.Height());
        SDL_UpdateTexture(atlas, nullptr, argb.data(), sheet.Width() * 4);
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
        for (const Layout::Quad& quad : layout.sprites) {
            spriteSources.push_back({int(quad.source.x), int(quad.source.y), int(quad.source.width), int(quad.source.height)});
            spriteRects.push_back({int(quad.screen.x), int(quad.screen.y), int(quad.screen.width), int(quad.screen.height)});
        }
        for (const Layout::Text& text : layout.labels) {
            const SDL_Color colour{Color32::ToByte(text.colour.r), Color32::ToByte(text.colour.g),
                                   Color32::ToByte(text.colour.b), 255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font.Face(LABEL_SIZE), text.text.c_str(), colour);
            labelTextures.push_back(SDL_CreateTextureFromSurface(sdl, glyphs));
            // The target takes the size of the rendered glyphs, not of the box, so the copy does
            // not scale the text. The colour is already in the texture, and the font is not needed
            // after construction.
            labelRects.push_back({int(text.box.x), int(text.box.y), glyphs->w, glyphs->h});
            SDL_FreeSurface(glyphs);
        }
    }
    ~BareFrame() {
        // Textures go before their renderer, since SDL_DestroyRenderer also frees the textures
        // that belong to it and would leave these pointers dangling.
        for (SDL_Texture* texture : labelTextures) SDL_DestroyTexture(texture);
        SDL_DestroyTexture(atlas);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void Draw() {
        SDL_SetRenderDrawColor(sdl, 0x1E, 0x28, 0x3C, 255);
        SDL_RenderClear(sdl);
        for (size_t i = 0; i < spriteRects.size(); ++i) SDL_RenderCopy(sdl, atlas, &spriteSources[i], &spriteRects[i]);
        for (size_t i = 0; i < labelTextures.size(); ++i) SDL_RenderCopy(sdl, labelTextures[i], nullptr, &labelRects[i]);
        // SDL may queue draw commands, so the flush makes the actual copying happen within the
        // timed iteration.
        SDL_RenderFlush(sdl);
    }
};

// Built once, on the first call, and constant afterwards, so both benchmarks draw the same quads
// and labels.
const Layout& layout() {
    static const Layout instance;
    return instance;
}

void BM_BareSdlFrame(benchmark::State& state) {
    std::unique_ptr<Font> font = Font::OpenHangul();
    if (!font) {
        state.SkipWithError("no Hangul font installed");
        return;
    }
    BareFrame frame(layout(), *font);
    for (auto _ : state) frame.Draw();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

void BM_SceneRendererFrame(benchmark::State& state) {
    EngineFrame frame(layout());
    if (!frame.drawing->text()) {
        state.SkipWithError("no Hangul font installed");
        return;
    }
    frame.Draw();  // the first frame renders the texts; the rest find them cached
    // Taken after the warm-up frame, so the counter below holds only the texts rendered during the
    // timed frames, summed over them and not per frame. Zero means that every label came from the
    // cache.
    const size_t rendered = frame.drawing->text()->Stats().textsRendered;
    for (auto _ : state) frame.Draw();
    state.counters["texts_rendered_after_first"] = double(frame.drawing->text()->Stats().textsRendered - rendered);
}
BENCHMARK(BM_SceneRendererFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
