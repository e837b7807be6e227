// What the main scene costs a phone left open for hours, each against a reference measured in the
// same run where one makes sense:
// - one headless frame of a new game's field (5 heroes), logic only: the scene's passes, routines,
//   tweens and the frame's save;
// - one fixed step of the largest real field (the content's population cap, 30 heroes) with saving
//   on, into a store on a file;
// - one drawn headless frame of that full field, and the same with the new-hero panel open over it,
//   against a bare clear of the frame (the least a drawn frame costs);
// - what packing the full field's record costs the store's writer at a commit, and unpacking it;
// - the bytes the store writes per minute of play, in real time (the store's commit rate is bounded
//   in real time), on the full field and on 500 heroes, with records as varied as a real game's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PackedText.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/save/DateTimeText.h"
#include "game/scenes/MainScene.h"
#include "game/ui/NewCollectionPanel.h"

namespace {

namespace fs = std::filesystem;

constexpr int NEW_GAME_FIELD = 5;
// The first field plus every level of the two items that widen it (content/items.json).
constexpr int POPULATION_CAP = 5 + 20 + 5;
constexpr int WORST_FIELD = 500;
constexpr int32_t MID_GAME_LEVEL = 60;
constexpr int FOUND_HEROES = 8;
constexpr double PLAY_SECONDS = 20;

// A main scene started from a record of `heroes` found heroes on a field just as large, saving to a
// file; drawn into a headless frame when asked. A varied record has levels and places that differ
// from hero to hero, as a real game's do, so that it packs no better than one (the store packs it).
struct Field {
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    engine::SceneRenderer* drawing = nullptr;
    fs::path folder;

    Field(int heroes, bool drawn, bool varied = false) {
        engine::Log::SetQuiet(true);
        folder = fs::temp_directory_path() / ("herofold-bench-battery-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (drawn) renderer = engine::Renderer::CreateHeadless();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 9, .skipDrawing = true});
        engine->AddSystem<engine::StoreSystem>(engine::KeyValueStore::DefaultPath(folder.string()));
        engine->AddSystem<engine::TweenManager>();
        if (renderer) drawing = &engine->AddSystem<engine::SceneRenderer>(*renderer);
        game::MainScene::Register(*engine, {});
        game::PersistentData record;
        record.TotalImprovement->maxUnitCount = heroes;
        record.HeroProfiles.resize(24, {MID_GAME_LEVEL, false, false, false});
        for (int i = 0; i < FOUND_HEROES; ++i) record.HeroProfiles[i].Found = true;
        for (int i = 0; i < heroes; ++i) {
            const float x = -2.7f + 0.6f * static_cast<float>(i % 10);
            const float y = -3.4f + 3.0f * static_cast<float>(i / 10) / float(heroes / 10 + 1);
            record.UnitData.push_back({i % FOUND_HEROES, 100, {x, y, 0}, 0.07f * static_cast<float>(i % 7)});
        }
        record.ItemProfiles.resize(19, {1, game::DateTimeText::Format(game::UtcNow())});
        if (varied) Vary(record);
        game::CloudManager::PersistentData = record;
        engine->LoadScene(game::MainScene::NAME);
        engine->Step(2);  // heroes under way, the first saves made
    }
    ~Field() {
        engine.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static void Vary(game::PersistentData& record) {
        std::mt19937 random(5);
        const auto uniform = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
        for (auto& profile : record.HeroProfiles) profile.Level = std::uniform_int_distribution<int32_t>(1, 300)(random);
        for (auto& item : record.ItemProfiles) item.Level = std::uniform_int_distribution<int32_t>(0, 20)(random);
        for (auto& unit : record.UnitData) {
            unit.Position = {uniform(-2.6f, 2.6f), uniform(-3.4f, 0.4f), 0};
            unit.RemainAttackTime = uniform(0, 1);
        }
    }

    void Draw() {
        drawing->DrawFrame(engine->scene());
        renderer->Present();
    }
};

// Bytes this process has handed to write calls so far (the store's file, its journal).
double WrittenBytes() {
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value) {
        if (key == "wchar:") return value;
    }
    return 0;
}

void BM_NewGameFrame(benchmark::State& state) {
    Field field(NEW_GAME_FIELD, false);
    for (auto _ : state) field.engine->Frame(engine::Engine::FRAME_TIME);
}
BENCHMARK(BM_NewGameFrame)->Unit(benchmark::kMicrosecond);

void BM_FullFieldFixedStepSaving(benchmark::State& state) {
    Field field(POPULATION_CAP, false);
    for (auto _ : state) field.engine->Frame(engine::Time::FIXED_DELTA_TIME);
    state.counters["record_bytes"] = double(game::CloudManager::PersistentData.ToJson().size());
}
BENCHMARK(BM_FullFieldFixedStepSaving)->Unit(benchmark::kMicrosecond);

void BM_ClearedFrame(benchmark::State& state) {
    auto renderer = engine::Renderer::CreateHeadless();
    for (auto _ : state) {
        renderer->Clear(engine::Color::Hex(0x1E283C));
        renderer->Present();
    }
}
BENCHMARK(BM_ClearedFrame)->Unit(benchmark::kMillisecond);

void BM_FullFieldDrawnFrame(benchmark::State& state) {
    Field field(POPULATION_CAP, true);
    for (auto _ : state) {
        field.engine->Frame(engine::Engine::FRAME_TIME);
        field.Draw();
    }
}
BENCHMARK(BM_FullFieldDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_FullFieldDrawnFramePanelOpen(benchmark::State& state) {
    Field field(POPULATION_CAP - 1, true);
    game::UnitGenerator::Instance->CreateUnit(game::Game::Instance->HeroProfiles[FOUND_HEROES]);
    field.engine->Step(1);  // the panel has opened
    if (!game::NewCollectionPanel::Instance->IsOpen()) state.SkipWithError("the new-hero panel did not open");
    for (auto _ : state) {
        field.engine->Frame(engine::Engine::FRAME_TIME);
        field.Draw();
    }
}
BENCHMARK(BM_FullFieldDrawnFramePanelOpen)->Unit(benchmark::kMillisecond);

// What the store's writer spends packing the full field's record at a commit (at most one per 0.3 s),
// and a start unpacking it.
void BM_PackFullFieldRecord(benchmark::State& state) {
    Field field(POPULATION_CAP, false, true);
    const std::string record = game::CloudManager::PersistentData.ToJson();
    std::optional<std::string> packed;
    for (auto _ : state) {
        packed = engine::PackedText::Pack(record);
        benchmark::DoNotOptimize(packed);
    }
    state.counters["record_bytes"] = double(record.size());
    state.counters["packed_bytes"] = double(packed ? packed->size() : record.size());
}
BENCHMARK(BM_PackFullFieldRecord)->Unit(benchmark::kMicrosecond);

void BM_UnpackFullFieldRecord(benchmark::State& state) {
    Field field(POPULATION_CAP, false, true);
    const std::string packed = *engine::PackedText::Pack(game::CloudManager::PersistentData.ToJson());
    for (auto _ : state) benchmark::DoNotOptimize(engine::PackedText::FromBlob(packed, "PERSISTENT_DATA"));
}
BENCHMARK(BM_UnpackFullFieldRecord)->Unit(benchmark::kMicrosecond);

// Plays PLAY_SECONDS in real time at the game's 60 frames a second; reports per minute of play.
void BM_BytesWrittenPerMinuteOfPlay(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), false, true);
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    for (auto _ : state) {
        store.SaveBlocking();
        const double bytesBefore = WrittenBytes();
        const uint64_t commitsBefore = store.Commits();
        const auto start = std::chrono::steady_clock::now();
        field.engine->SetRunLimit(engine::Time::TimeSinceStart() + PLAY_SECONDS);
        field.engine->Run(1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        const double perMinute = 60 / seconds;
        state.counters["bytes_per_minute"] = (WrittenBytes() - bytesBefore) * perMinute;
        state.counters["MB_per_hour"] = (WrittenBytes() - bytesBefore) * perMinute * 60 / 1e6;
        state.counters["commits_per_minute"] = double(store.Commits() - commitsBefore) * perMinute;
    }
    const std::string record = game::CloudManager::PersistentData.ToJson();
    state.counters["record_bytes"] = double(record.size());
    state.counters["packed_bytes"] = double(engine::PackedText::Pack(record).value_or(record).size());
}
BENCHMARK(BM_BytesWrittenPerMinuteOfPlay)
    ->Arg(POPULATION_CAP)
    ->Arg(WORST_FIELD)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
