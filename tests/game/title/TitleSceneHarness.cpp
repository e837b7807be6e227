/*
 * Builds a complete title scene on a headless engine, lets tests drive it frame by frame, and
 * takes it down again. The constructor fills the store and prepares the game services before it
 * loads the scene, because the scene reads both as it starts. Tests then click buttons, run frames
 * and look at the store, the log or the drawn pixels. The log's file and CloudManager's record and
 * services belong to the process, so two harnesses alive at once would overwrite each other's.
 */
#include "game/title/TitleSceneHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"
#include "engine/store/StoreSystem.h"
#include "engine/theme/Theme.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "game/scenes/MainScene.h"
#include "game/services/GameServicesSetup.h"
#include "game/services/StandInSheetHost.h"
#include "game/title/TitleScene.h"
#include "game/title/TitleSceneManager.h"
#include "platform/StandInGameServices.h"

namespace game {

namespace {

// The process id keeps test programs running side by side apart, and the counter separates the
// harnesses of one process: in process 4711 the names end in 4711-0, then 4711-1.
std::filesystem::path NewDataFolder() {
    static std::atomic<int> made{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("herofold-title-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    // Process ids are used again in time, so a folder left behind by an ended run may have this
    // name. It is emptied so that no old store or sign-in is found.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TitleSceneHarness::TitleSceneHarness(const Options& options) : dataFolder_(NewDataFolder()) {
    engine::Log::SetQuiet(true);
    engine::Log::SetFile((dataFolder_ / "test.log").string());
    if (options.draw) renderer_ = engine::Renderer::CreateHeadless();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 1});
    engine_->AddSystem<engine::StoreSystem>(
        options.storeOnDisk ? engine::KeyValueStore::DefaultPath(dataFolder_.string()) : std::string());
    // Written before beforeStart runs, so a test can still replace or remove the locale there.
    if (!options.locale.empty()) store().SetString(LanguageManager::LOCALE_KEY, options.locale);
    if (options.beforeStart) options.beforeStart(store());
    engine_->AddSystem<engine::TweenManager>();
    engine_->AddSystem<engine::PointerInput>();
    engine_->AddSystem<engine::UiInput>();
    // The system is handed the renderer by reference, so renderer_ has to outlive the engine.
    if (renderer_) engine_->AddSystem<engine::SceneRenderer>(*renderer_);

    if (options.rememberedSignIn) {
        // Plays the earlier launch with its own queue and services on the same data folder.
        // RunPending delivers the answers before both objects go, and services_ is made only
        // afterwards, so it finds the sign-in already there.
        engine::MainThreadQueue queue;
        platform::StandInGameServices earlier(dataFolder_, queue, GameServicesIds::StandInConfig());
        earlier.SignInInteractively({});
        earlier.CompleteSignIn();
        queue.RunPending();
    }
    services_ = std::make_unique<platform::StandInGameServices>(dataFolder_, engine_->mainThread(),
                                                                GameServicesIds::StandInConfig());
    platform::GameServicesFailures failures;
    failures.signIn = options.signIn;
    // Set before the scene is loaded, so a remembered sign-in tried at the start already gets the
    // chosen answer.
    services_->SetFailures(failures);
    sheets_ = &GameServicesSetup::Install(engine_->scene(), *services_);
    // Must come before LoadScene: creating the title scene reads the stored record into this
    // object, and a reset after that would wipe it out.
    CloudManager::PersistentData = PersistentData{};

    TitleScene::Services title;
    title.storePageAddress = options.storePageAddress;
    title.appVersion = options.appVersion;
    TitleScene::Register(*engine_, title);
    MainScene::Register(*engine_, {});
    engine_->LoadScene(TitleScene::NAME);
    engine_->RunFrames(1);
}

TitleSceneHarness::~TitleSceneHarness() {
    // The engine goes first, while the services and the renderer its objects use still exist.
    // CloudManager then drops its pointer before the services behind it are destroyed.
    engine_.reset();
    CloudManager::SetGameServices(nullptr);
    services_.reset();
    engine::Log::SetFile("");
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

std::string TitleSceneHarness::LogText() const {
    std::ifstream file(dataFolder_ / "test.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

engine::KeyValueStore& TitleSceneHarness::store() { return engine::StoreSystem::Store(); }

TitleSceneManager& TitleSceneHarness::manager() { return *TitleSceneManager::Instance; }

engine::Button& TitleSceneHarness::ButtonAt(const std::string& path) {
    engine::GameObject* object = engine_->scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    EXPECT_NE(button, nullptr) << path;
    return *button;
}

void TitleSceneHarness::PressSheetButton(const std::string& caption) {
    for (engine::Button* button : sheets_->Buttons()) {
        // The caption must match exactly, in the language shown. The first match is clicked and
        // the loop left, so a second button with the same caption stays untouched.
        if (engine::Theme::CaptionOf(*button).text() == caption) {
            button->Click();
            RunFrames(1);
            return;
        }
    }
    ADD_FAILURE() << "no sheet button \"" << caption << "\"";
}

bool TitleSceneHarness::SavePng(const std::string& path) {
    engine::SceneRenderer* drawing = engine::SceneRenderer::Current();
    // Without Options.draw there is no renderer, and the call returns false without writing a
    // picture.
    if (!renderer_ || !drawing) return false;
    drawing->DrawFrame(engine_->scene());
    renderer_->Present();
    return renderer_->SavePng(path);
}

engine::Color32 TitleSceneHarness::Pixel(int x, int y) { return renderer_->ReadPixel(x, y); }

}  // namespace game
