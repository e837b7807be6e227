// The least a window of this size can cost: the yardstick of tools/measure-window.sh.
// It opens the same kind of window on the same renderer as the game and, at a fixed
// loop rate, clears and presents it; nothing else.
//   reference_window [--fps N] [--present-every K] [--scaled-target] [--seconds S]
// --present-every K presents every Kth loop only (the game's power save: the loop keeps
// its rate, drawing slows); --scaled-target clears a 720×1280 target texture and scales
// it into the window, the way the game used to draw.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

struct Options {
    int fps = 60;
    int presentEvery = 1;
    bool scaledTarget = false;
    double seconds = 0;  // 0: until the window is closed
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--fps") && hasValue) {
            options.fps = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--present-every") && hasValue) {
            options.presentEvery = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seconds") && hasValue) {
            options.seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--scaled-target")) {
            options.scaledTarget = true;
        } else {
            return false;
        }
    }
    return options.fps > 0 && options.presentEvery > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--fps N] [--present-every K] [--scaled-target] [--seconds S]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "reference_window: no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "reference_window: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* target =
        options.scaledTarget
            ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 720, 1280)
            : nullptr;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto period = std::chrono::duration<double>(1.0 / options.fps);
    bool running = true;
    for (long frame = 0; running; ++frame) {
        const auto frameStart = Clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
        }
        if (frame % options.presentEvery == 0) {
            if (target) SDL_SetRenderTarget(renderer, target);
            SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
            SDL_RenderClear(renderer);
            if (target) {
                SDL_SetRenderTarget(renderer, nullptr);
                SDL_RenderCopy(renderer, target, nullptr, nullptr);
            }
            SDL_RenderPresent(renderer);
        }
        if (options.seconds > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= options.seconds) {
            running = false;
        }
        std::this_thread::sleep_until(frameStart + period);
    }
    if (target) SDL_DestroyTexture(target);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
