// Boots the engine, registers the scenes and runs the game.
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DataFolder.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/WindowEventPump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/input/PointerInput.h"
#include "engine/net/PageFetchChild.h"
#include "engine/render/Renderer.h"
#include "engine/showcase/ShowcaseScene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiInput.h"
#include "game/art/ContactSheetScene.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/PacingReport.h"
#include "game/content/ContentLoader.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "game/scenes/MainScene.h"
#include "engine/system/AppInfo.h"
#include "game/services/AdIds.h"
#include "game/services/AdSheetSource.h"
#include "game/services/GameServicesSetup.h"
#include "game/services/IAPShop.h"
#include "game/services/PurchaseSheetSource.h"
#include "game/services/ReviewSheetSource.h"
#include "game/services/StandInSheetHost.h"
#include "game/title/TitleScene.h"
#include "platform/StandInAdNetwork.h"
#include "platform/StandInAdObjectNetwork.h"
#include "platform/StandInGameServices.h"
#include "platform/StandInPurchases.h"
#include "platform/StandInReviewPrompt.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/web/BrowserLoop.h"
#include "engine/store/web/BrowserStorageSync.h"
#endif

namespace {

// Checked before anything is written: a wrong name must leave no files behind.
bool KnownScene(const std::string& name) {
    for (const char* scene : {game::TitleScene::NAME, game::MainScene::NAME, game::ContactSheetScene::NAME, "Showcase"}) {
        if (name == scene) return true;
    }
    return false;
}

std::string DefaultDataFolder() {
#ifdef __EMSCRIPTEN__
    return "/save";  // the page mounts its lasting storage here before the game starts
#endif
    char* path = SDL_GetPrefPath("Herofold", "Herofold");
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    // The title's version check runs in a process of this program of its own (PageFetchProcess).
    if (engine::PageFetchChild::IsAsked(argc, argv)) return engine::PageFetchChild::Run(argc, argv);
#endif
#ifdef __GLIBC__
    // Large blocks come and go all session: text pages, stage backgrounds, sounds being made.
    // glibc raises its threshold for mapping a block on its own to the size of each such block
    // freed, so later ones land inside the heap, whose freed space stays resident; a fixed
    // threshold gives each back as it goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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

    std::optional<game::AutoplayProfile> profile;
    if (!options.autoplay.empty() && !(profile = game::AutoplayProfile::Named(options.autoplay))) {
        std::fprintf(stderr, "herofold: unknown --autoplay profile '%s' (known: %s)\n", options.autoplay.c_str(),
                     game::AutoplayProfile::Names().c_str());
        return 2;
    }

    const std::string firstScene = options.scene.empty() ? game::TitleScene::NAME : options.scene;
    if (!KnownScene(firstScene)) {
        std::fprintf(stderr, "herofold: unknown scene '%s'\n", firstScene.c_str());
        return 2;
    }
    std::string folder;
    if (options.dataDir.empty()) {
        folder = DefaultDataFolder();
    } else {
        const engine::DataFolder::Result prepared = engine::DataFolder::Prepare(options.dataDir);
        if (!prepared.folder) {
            std::fprintf(stderr, "herofold: %s\n", prepared.error.c_str());
            return 2;
        }
        folder = *prepared.folder;
    }
    if (!folder.empty()) engine::Log::SetFile((std::filesystem::path(folder) / "herofold.log").string());
    const std::filesystem::path content = game::ContentLoader::DefaultFolder();
    engine::Log::Info("Content folder: " + content.string());

    std::unique_ptr<engine::Renderer> renderer =
        options.headless ? engine::Renderer::CreateHeadless()
#ifdef __EMSCRIPTEN__
                         : engine::Renderer::CreateWindowed(engine::BrowserLoop::PageWindow());
#else
                         : engine::Renderer::CreateWindowed();
#endif
    if (!renderer) {
        std::fprintf(stderr, "herofold: cannot open a %s (try --headless)\n",
                     options.headless ? "drawing surface" : "window");
        return 1;
    }
    engine::AudioSystem audio;

    const uint32_t seed = options.seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
    engine::Engine engine({.headless = options.headless,
                           .seed = seed,
                           .skipDrawing = options.headless});
#ifdef __EMSCRIPTEN__
    engine::BrowserStorageSync::RecoverUnstoredFiles();
#endif
    engine.AddSystem<engine::StoreSystem>(engine::KeyValueStore::DefaultPath(folder));
#ifdef __EMSCRIPTEN__
    engine.AddSystem<engine::BrowserStorageSync>(engine::StoreSystem::Store());
#endif
    engine.AddSystem<engine::QuitSignals>(engine);
    if (!options.headless) {
        auto& pump = engine.AddSystem<engine::WindowEventPump>(engine, *renderer);
        pump.SetWheelHandler([](engine::Vector2 screen, float notches) { engine::UiInput::Instance().Scroll(screen, notches); });
    }
    engine.AddSystem<engine::PointerInput>();
    engine.AddSystem<engine::UiInput>();
    engine.AddSystem<engine::TweenManager>();
    auto& sceneRenderer = engine.AddSystem<engine::SceneRenderer>(*renderer);
    game::AutoplayBot* bot = profile ? &engine.AddSystem<game::AutoplayBot>(engine, *profile, !options.headless) : nullptr;

    platform::StandInReviewPrompt reviewPrompt(folder, engine.mainThread());
    platform::StandInGameServices gameServices(folder, engine.mainThread(), game::GameServicesIds::StandInConfig());
    // Hands the client to CloudManager and keeps the services' sheets on screen across scenes.
    game::StandInSheetHost& sheets = game::GameServicesSetup::Install(engine.scene(), gameServices);
    sheets.AddSource(std::make_unique<game::ReviewSheetSource>(reviewPrompt));
    platform::StandInAdObjectNetwork primaryAds(folder, engine.mainThread(), game::AdIds::PRIMARY_NETWORK,
                                                game::AdIds::PrimaryAdUnits());
    platform::StandInAdNetwork secondaryAds(
        folder, engine.mainThread(), {game::AdIds::SECONDARY_NETWORK, game::AdIds::SecondaryPlacements(), true});
    platform::StandInPurchases purchases(folder, engine.mainThread(),
                                         game::IAPShop::StandInCatalog(engine::AppInfo::Identifier()));
    sheets.AddSource(std::make_unique<game::AdSheetSource>(primaryAds.Network()));
    sheets.AddSource(std::make_unique<game::AdSheetSource>(secondaryAds));
    sheets.AddSource(std::make_unique<game::PurchaseSheetSource>(purchases));
    engine::RegisterShowcaseScene(engine);
    game::ContactSheetScene::Register(engine);
    game::TitleScene::Register(engine, {.audio = &audio, .contentFolder = content});
    game::MainScene::Register(engine, {.audio = &audio,
                                       .reviewPrompt = &reviewPrompt,
                                       .primaryAds = &primaryAds,
                                       .secondaryAds = &secondaryAds,
                                       .purchases = &purchases,
                                       .contentFolder = content});

    // The title scene reads the saved game; any other first scene must find it read, or its
    // first save would replace the player's game with a new one.
    if (firstScene != game::TitleScene::NAME) game::CloudManager::LoadFromLocal();
    engine.LoadScene(firstScene);
    engine.SetRunLimit(options.seconds);
#ifdef __EMSCRIPTEN__
    engine::BrowserLoop::Run(engine);
#endif
    engine.Run(options.speed.value_or(options.headless ? 0.0f : 1.0f));
    // Timers and boosts have run on since the last change; however the game quits, they are kept.
    game::CloudManager::SaveToLocal();

    if (!options.screenshot.empty()) {
        renderer->CaptureNextFrame();
        // A window's frame is drawn at its present; headless, presenting only finishes it.
        sceneRenderer.DrawFrame(engine.scene());
        renderer->Present();
        if (!renderer->SavePng(options.screenshot)) return 1;
    }
    if (bot && !options.reportDir.empty() &&
        !game::PacingReport::Write(bot->Log(), bot->profile().name, seed, options.reportDir)) {
        std::fprintf(stderr, "herofold: the report could not be written to %s\n", options.reportDir.c_str());
        return 1;
    }
    return 0;
}
