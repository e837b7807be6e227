#pragma once
// The real main scene in a headless, seeded engine: the store (in memory),
// tweens, pointer input with the interface's raycaster, and optionally the
// scene renderer on a headless renderer for screenshots. Building it runs the
// first frame, so every Start has run and the first monster stands. Tests
// step it in frames of 1/60 s (at most one fixed step of 0.02 s each).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color32.h"
#include "game/save/PersistentData.h"
#include "game/scenes/MainScene.h"

namespace engine {
class Component;
class Renderer;
}  // namespace engine

namespace game {

class Game;
class Unit;

class MainSceneHarness {
public:
    struct Options {
        uint32_t seed = 1;
        bool draw = false;  // a scene renderer on a headless renderer (needed for SavePng)
        platform::ReviewPrompt* reviewPrompt = nullptr;
        // Called once the engine exists, before the scene is built: where a test makes the stand-in
        // services that answer through the engine's queue and hands them to the scene.
        std::function<void(engine::Engine&, MainScene::Services&)> services{};
        std::string locale = "en";  // stored before the scene reads it
        PersistentData record{};    // the save record the scene starts from (a new game)
        std::string storePath{};    // the store's file; empty keeps it in memory
        bool fromStore = false;     // start from the record the store holds instead, as a launch does
    };

    MainSceneHarness() : MainSceneHarness(Options{}) {}
    explicit MainSceneHarness(const Options& options);
    ~MainSceneHarness();
    MainSceneHarness(const MainSceneHarness&) = delete;
    MainSceneHarness& operator=(const MainSceneHarness&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }
    Game& game();

    void Step(float seconds) { engine_->Step(seconds); }
    void RunFrames(int count) { engine_->RunFrames(count); }

    // A hero of this number standing at a world position (Idle, its timer at 0). Its number counts as
    // found already, so placing it opens no new-hero panel over the field.
    Unit& PlaceUnit(int number, engine::Vector3 position);
    // Stops the spawner for good (a test that counts heroes wants none to arrive).
    void PauseSpawning();

    // Screen point (reference pixels) of a world position through the main camera.
    static engine::Vector2 ToScreen(engine::Vector3 world);
    // A real gesture through the pointer input: press, move in small steps, release, a frame between each.
    void Drag(engine::Vector2 fromScreen, engine::Vector2 toScreen);

    // A press and release at one point, a frame between: a tap of a finger.
    void Tap(engine::Vector2 screen);
    // A press held for this many seconds of frames, then released.
    void Hold(engine::Vector2 screen, float seconds);
    // Where a finger taps to press this element: the middle of its rectangle on the screen.
    static engine::Vector2 CentreOf(const engine::Component& element);

    // Draws the current frame and writes it; false without a renderer.
    bool SavePng(const std::string& path);
    // A pixel of the last frame drawn (reference pixels); transparent without a renderer.
    engine::Color32 ReadPixel(engine::Vector2 screen);

private:
    std::unique_ptr<engine::Renderer> renderer_;  // outlives the engine's scene renderer
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game
