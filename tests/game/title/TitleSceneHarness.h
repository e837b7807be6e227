#pragma once
// The real title scene in a headless, seeded engine, as the app starts it: the store (in memory, or a
// file in the harness's own data folder), tweens, pointer input, the stand-in game services with their
// sheets, and both scenes registered. The process's save record starts fresh, as in a new process.
// Building it runs the first frame, so the manager has read the saved game.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Color32.h"
#include "engine/store/KeyValueStore.h"
#include "platform/SignInStatus.h"

namespace engine {
class Button;
class Renderer;
}  // namespace engine

namespace platform {
class StandInGameServices;
}

namespace game {

class StandInSheetHost;
class TitleSceneManager;

class TitleSceneHarness {
public:
    struct Options {
        bool draw = false;          // a scene renderer on a headless renderer (needed for SavePng)
        bool storeOnDisk = false;   // the store in a file of the data folder
        std::string locale = "en";  // stored before the scene reads it; empty: none stored
        // Refused at once, so no test reaches the network.
        std::string storePageAddress = "http://127.0.0.1:9/";
        std::string appVersion = "1.2.3";
        // Runs on the store before the title scene is built (earlier launches' keys).
        std::function<void(engine::KeyValueStore&)> beforeStart{};
        // The device's game-services account remembers an earlier launch's sign-in.
        bool rememberedSignIn = false;
        // Every sign-in answers this instead.
        platform::SignInStatus signIn = platform::SignInStatus::Success;
    };

    TitleSceneHarness() : TitleSceneHarness(Options{}) {}
    explicit TitleSceneHarness(const Options& options);
    ~TitleSceneHarness();
    TitleSceneHarness(const TitleSceneHarness&) = delete;
    TitleSceneHarness& operator=(const TitleSceneHarness&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::KeyValueStore& store();
    platform::StandInGameServices& services() { return *services_; }
    StandInSheetHost& sheets() { return *sheets_; }
    TitleSceneManager& manager();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    void Step(float seconds) { engine_->Step(seconds); }
    void RunFrames(int count) { engine_->RunFrames(count); }
    // A button of the scene by its path from a root object, e.g. "OverlayCanvas/CloudPanel/Window/Close".
    engine::Button& ButtonAt(const std::string& path);
    // Presses the button of the shown sheet with this caption, then runs a frame.
    void PressSheetButton(const std::string& caption);

    // What the log has said since the harness was built.
    std::string LogText() const;

    bool SavePng(const std::string& path);
    // A pixel of the frame SavePng last drew (reference pixels, y down).
    engine::Color32 Pixel(int x, int y);

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::StandInGameServices> services_;
    StandInSheetHost* sheets_ = nullptr;
};

}  // namespace game
