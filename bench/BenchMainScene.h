#pragma once
// The real main scene of a new game in a headless, seeded engine, for the benchmarks: the store in
// memory, tweens, no spawning, and optionally a scene renderer on a headless renderer. The first frame
// has run, so every Start has.
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"

struct BenchMainScene {
    std::unique_ptr<engine::Renderer> renderer;  // outlives the engine's scene renderer
    std::unique_ptr<engine::Engine> engine;

    explicit BenchMainScene(uint32_t seed, bool draw = false) {
        engine::Log::SetQuiet(true);
        if (draw) renderer = engine::Renderer::CreateHeadless();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = seed});
        engine->AddSystem<engine::StoreSystem>("");
        engine->AddSystem<engine::TweenManager>();
        if (renderer) engine->AddSystem<engine::SceneRenderer>(*renderer);
        engine::StoreSystem::Store().SetInt(game::UnitGenerator::PAUSE_SPAWN_KEY, 1);
        game::MainScene::Register(*engine, {});
        // A new game each time, not the record the previous run saved.
        game::CloudManager::PersistentData = game::PersistentData{};
        engine->LoadScene(game::MainScene::NAME);
        engine->RunFrames(1);
    }
};
