// Boots the engine, registers the scenes and runs the game.
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"

namespace {

std::string dataFolder(const engine::LaunchOptions& options) {
    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        return options.dataDir;
    }
    char* path = SDL_GetPrefPath("Herofold", "Herofold");
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = engine::LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "herofold: %s\n", parsed.error.c_str());
        return 2;
    }
    const engine::LaunchOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(engine::LaunchOptions::Usage().c_str(), stdout);
        return 0;
    }

    const std::string folder = dataFolder(options);
    if (!folder.empty()) engine::Log::SetFile((std::filesystem::path(folder) / "herofold.log").string());

    engine::Engine engine({.headless = options.headless, .seed = options.seed.value_or(static_cast<uint32_t>(std::time(nullptr)))});
    engine.AddSystem<engine::StoreSystem>(engine::KeyValueStore::DefaultPath(folder));

    const std::string firstScene = options.scene.empty() ? "Empty" : options.scene;
    engine.RegisterScene("Empty", [](engine::Scene&) {});
    if (!engine.HasScene(firstScene)) {
        std::fprintf(stderr, "herofold: unknown scene '%s'\n", firstScene.c_str());
        return 2;
    }
    engine.LoadScene(firstScene);
    engine.SetRunLimit(options.seconds);
    engine.Run(options.speed.value_or(options.headless ? 0.0f : 1.0f));
    return 0;
}
