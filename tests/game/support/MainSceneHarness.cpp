/*
 * Builds the main scene in a headless engine and plays it for the tests: it places heroes, makes
 * pointer gestures and takes screenshots. The constructor fixes the order in which the store, the
 * systems, the services and the save record are ready before the scene loads. Gestures go through
 * PointerInput with frames run in between, so they take the same path as a finger. Game,
 * UnitGenerator and the engine's systems are reached through their global instances.
 */
#include "game/support/MainSceneHarness.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"

namespace game {

MainSceneHarness::MainSceneHarness(const Options& options) {
    engine::Log::SetQuiet(true);
    // Stays null unless drawing was asked for; SavePng and ReadPixel test for that.
    if (options.draw) renderer_ = engine::Renderer::CreateHeadless();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = options.seed});
    engine_->AddSystem<engine::StoreSystem>(options.storePath);
    // The store system must be added before this line, and the locale must be written before
    // LoadScene, when the scene reads it.
    engine::StoreSystem::Store().SetString(LanguageManager::LOCALE_KEY, options.locale);
    engine_->AddSystem<engine::TweenManager>();
    engine_->AddSystem<engine::PointerInput>();
    engine_->AddSystem<engine::UiInput>();
    if (renderer_) engine_->AddSystem<engine::SceneRenderer>(*renderer_);
    MainScene::Services services;
    services.reviewPrompt = options.reviewPrompt;
    if (options.services) options.services(*engine_, services);
    MainScene::Register(*engine_, services);
    // This record is static and outlives a harness, so it is set each time; otherwise one test's
    // progress would leak into the next. LoadFromLocal comes after it so that the stored record
    // wins.
    CloudManager::PersistentData = options.record;
    if (options.fromStore) CloudManager::LoadFromLocal();
    engine_->LoadScene(MainScene::NAME);
    engine_->RunFrames(1);
}

// Defined here because the header only forward-declares Renderer, and unique_ptr needs the
// complete type to delete it.
MainSceneHarness::~MainSceneHarness() = default;

Game& MainSceneHarness::game() { return *Game::Instance; }

Unit& MainSceneHarness::PlaceUnit(int number, engine::Vector3 position) {
    // at() throws for a number outside the catalogue.
    HeroProfile& hero = game().HeroProfiles.at(static_cast<size_t>(number));
    hero.Found = true;
    Unit& unit = UnitGenerator::Instance->CreateUnit(hero);
    unit.transform().SetPosition(position);
    // Set together with the transform, so the unit's own idea of where it stands agrees with where
    // it is.
    unit.StandingPosition = position;
    unit.RemainAttackTime = 0;
    return unit;
}

void MainSceneHarness::PauseSpawning() { engine::StoreSystem::Store().SetInt(UnitGenerator::PAUSE_SPAWN_KEY, 1); }

engine::Vector2 MainSceneHarness::ToScreen(engine::Vector3 world) { return engine::Camera::MainView().WorldToScreen(world); }

void MainSceneHarness::Drag(engine::Vector2 fromScreen, engine::Vector2 toScreen) {
    engine::PointerInput& pointer = engine::PointerInput::Instance();
    pointer.PointerDown(fromScreen);
    RunFrames(1);
    const engine::Vector2 path = toScreen - fromScreen;
    // Steps are at most 10 pixels long: a 95-pixel path takes 10 steps of 9.5. Even a path of no
    // length makes two moves.
    const int steps = std::max(2, static_cast<int>(std::ceil(path.Magnitude() / 10)));
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start and not from the previous one, so rounding does
        // not build up.
        pointer.PointerMove(fromScreen + path * (static_cast<float>(i) / static_cast<float>(steps)));
        RunFrames(1);
    }
    pointer.PointerUp(toScreen);
    RunFrames(1);
}

void MainSceneHarness::Tap(engine::Vector2 screen) { Hold(screen, 0); }

void MainSceneHarness::Hold(engine::Vector2 screen, float seconds) {
    engine::PointerInput& pointer = engine::PointerInput::Instance();
    pointer.PointerDown(screen);
    RunFrames(1);
    // With 0 seconds, as from Tap, only the single frame above passes while the finger is down.
    if (seconds > 0) Step(seconds);
    pointer.PointerUp(screen);
    RunFrames(1);
}

engine::Vector2 MainSceneHarness::CentreOf(const engine::Component& element) {
    // The element's object must have a RectTransform, as the result is used unchecked.
    const engine::Rect rect = element.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

bool MainSceneHarness::SavePng(const std::string& path) {
    engine::SceneRenderer* drawing = engine::SceneRenderer::Current();
    if (!renderer_ || !drawing) return false;
    // Draws without stepping the engine, so taking a picture does not advance the game.
    drawing->DrawFrame(scene());
    renderer_->Present();
    return renderer_->SavePng(path);
}

}  // namespace game

namespace game {

engine::Color32 MainSceneHarness::ReadPixel(engine::Vector2 screen) {
    if (!renderer_) return {};
    // Fractions are cut off, so x = 680.9 reads column 680.
    return renderer_->ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace game
