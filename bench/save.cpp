// The save after every hit, in the real main scene (headless, not drawn), with the store on a file:
// - SaveToLocal (copy the live game into the record, write its JSON text, hand it to the store) for a
//   field of 5 heroes and for the worst field, 500;
// - its limit, measured in the same run: the same numbers written by a bare std::to_chars loop into a
//   reused buffer, handed to the store the same way (SetString and the flush, Save). Each save reports
//   its time over that limit as "x_limit";
// - frames per second of the worst field playing: 500 heroes striking at the shortest interval, every
//   hit saved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/save/CloudManager.h"
#include "game/save/DateTimeText.h"
#include "game/scenes/MainScene.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t ENDLESS_HEALTH = 4'000'000'000'000'000'000;
constexpr int32_t SHORTEST_INTERVAL_LEVEL = 400;

// A main scene started from a record of `heroes` heroes at the shortest interval on a full field.
struct Field {
    std::unique_ptr<engine::Engine> engine;
    fs::path folder;

    explicit Field(int heroes) {
        engine::Log::SetQuiet(true);
        folder = fs::temp_directory_path() / ("herofold-bench-save-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 5});
        engine->AddSystem<engine::StoreSystem>(engine::KeyValueStore::DefaultPath(folder.string()));
        engine->AddSystem<engine::TweenManager>();
        game::MainScene::Register(*engine, {});
        game::PersistentData record;
        record.TotalImprovement->maxUnitCount = heroes;
        record.HeroProfiles.resize(24, {SHORTEST_INTERVAL_LEVEL, true, false, false});
        record.MonsterProfiles.resize(50, {true});
        for (int i = 0; i < heroes; ++i) {
            const float x = -2.9f + 5.8f * static_cast<float>(i % 25) / 24;
            const float y = -3.7f + 3.9f * static_cast<float>(i / 25) / 20;
            record.UnitData.push_back({i % 24, 1000 + i, {x, y, 0}, 0.05f * static_cast<float>(i % 2)});
        }
        record.ItemProfiles.resize(19, {1, game::DateTimeText::Format(game::UtcNow())});
        game::CloudManager::PersistentData = record;
        engine->LoadScene(game::MainScene::NAME);
        engine->RunFrames(1);
        game::Enemy& enemy = *game::EnemyGenerator::Instance->CurrentEnemy;
        enemy.MaxHealth = ENDLESS_HEALTH;
        enemy.SetHealth(ENDLESS_HEALTH);
    }
    ~Field() {
        engine.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

char* Put(char* at, int64_t value) {
    at = std::to_chars(at, at + 24, value).ptr;
    *at++ = ',';
    return at;
}
char* Put(char* at, float value) {
    at = std::to_chars(at, at + 24, value).ptr;
    *at++ = ',';
    return at;
}

// Every number (and the item dates' text) of the live game, comma-separated: what any text form of the
// record must at least write.
std::size_t WriteNumbers(std::string& buffer) {
    const game::Game& g = *game::Game::Instance;
    const game::EnemyGenerator& enemies = *game::EnemyGenerator::Instance;
    const std::size_t room = 64 * (200 + g.UnitList.size() + g.HeroProfiles.size() + g.ItemProfiles.size());
    if (buffer.size() < room) buffer.resize(room);
    char* at = buffer.data();
    for (const int64_t value : {g.Gold(), g.Gem(), int64_t{g.rebornCount}, g.rebornPoint,
                                int64_t{enemies.CurrentEnemyNumber}, enemies.CurrentEnemy->Health()}) {
        at = Put(at, value);
    }
    const game::Improvement& i = *g.TotalImprovement;
    for (const float value : {float(i.goldMultipleEnabled), i.goldMultiple, i.goldMultipleTime,
                              float(i.attackPowerMultipleEnabled), i.attackPowerMultiple, i.attackPowerMultipleTime,
                              i.attackPower, i.attackDelay, i.attackSpeed, i.defensePower, i.health, i.moreGoldRate,
                              i.criticalRate, i.criticalDamage, i.gem, float(i.maxUnitCount), i.spawnTime,
                              float(i.magneticTimeEnabled), i.magneticTime, float(i.gemTimeEnabled), i.gemTime,
                              i.fastImprovementRate}) {
        at = Put(at, value);
    }
    const game::TimedItemStatus& s = *g.TimedItemStatus;
    for (const float value :
         {s.goldMultipleTimePassed, s.attackPowerMultipleTimePassed, s.magneticTimePassed, s.gemTimePassed}) {
        at = Put(at, value);
    }
    for (const game::HeroProfile& hero : g.HeroProfiles) {
        for (const int64_t value : {int64_t{hero.Level}, int64_t{hero.Found}, int64_t{hero.AttackingLock},
                                    int64_t{hero.CombineLock}}) {
            at = Put(at, value);
        }
    }
    for (const game::MonsterProfile& monster : g.MonsterProfiles) at = Put(at, int64_t{monster.Found});
    std::string date;
    for (const game::ItemProfile& item : g.ItemProfiles) {
        at = Put(at, int64_t{item.Level});
        game::DateTimeText::FormatInto(item.NextActivateTime, date);
        at = std::copy(date.begin(), date.end(), at);
        *at++ = ',';
    }
    for (const game::Unit* unit : g.UnitList) {
        at = Put(at, int64_t{unit->Number});
        at = Put(at, unit->Health);
        for (const float value : {unit->StandingPosition.x, unit->StandingPosition.y, unit->StandingPosition.z,
                                  unit->RemainAttackTime}) {
            at = Put(at, value);
        }
    }
    return static_cast<std::size_t>(at - buffer.data());
}

void HandToStore(std::string_view text) {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    store.SetString(game::CloudManager::PERSISTENT_DATA_KEY, text);
    store.Save();
}

// The bare limit: the same numbers by to_chars into a reused buffer, handed to the store alike.
void SaveLimit(std::string& buffer) {
    const std::size_t length = WriteNumbers(buffer);
    HandToStore(std::string_view(buffer.data(), length));
}

// Seconds per call, the fastest of a few rounds, so a busy machine slows neither side more.
template <typename Call>
double FastestRound(Call call) {
    constexpr int CALLS = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < CALLS; ++i) call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / CALLS;
}

void BM_SaveToLocal(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) game::CloudManager::SaveToLocal();
    const std::size_t recordBytes = game::CloudManager::PersistentData.ToJson().size();
    // The ratio from rounds of both taken in turn, the fastest of each.
    std::string buffer;
    double save = 1e9, limit = 1e9;
    for (int round = 0; round < 15; ++round) {
        save = std::min(save, FastestRound([] { game::CloudManager::SaveToLocal(); }));
        limit = std::min(limit, FastestRound([&buffer] { SaveLimit(buffer); }));
    }
    state.counters["bytes"] = static_cast<double>(recordBytes);
    state.counters["limit_bytes"] = static_cast<double>(WriteNumbers(buffer));
    state.counters["save_us"] = save * 1e6;
    state.counters["limit_us"] = limit * 1e6;
    state.counters["x_limit"] = save / limit;
}
BENCHMARK(BM_SaveToLocal)->Arg(5)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_SaveLimitToCharsLoop(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    std::string buffer;
    for (auto _ : state) SaveLimit(buffer);
}
BENCHMARK(BM_SaveLimitToCharsLoop)->Arg(5)->Arg(500)->Unit(benchmark::kMicrosecond);

// One 1/60-second frame of the worst field, every hit saved; "fps" is how many the machine runs a second.
void BM_WorstFieldFrame(benchmark::State& state) {
    Field field(500);
    field.engine->Step(2);  // every hero is under way
    for (auto _ : state) field.engine->Frame(engine::Engine::FRAME_TIME);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorstFieldFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
