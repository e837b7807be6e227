// A long headless game for the sanitizer build: the real main scene on a real store file, played at
// full speed for many hours of game time, with the game's invariants checked every game second.
// Heroes spawn and merge (the magnet's pairing, every few seconds, as a player would); every game
// hour the stored record is read back, and every few hours the scene is rebuilt from it, as a new
// session would. Memory is sampled every game hour and must stay flat.
//
//   herofold_soak [GAME_HOURS] [SEED]      (tools/soak.sh builds and runs it under ASan/UBSan)
//
// Exits 0 when every check held, 1 at the first that did not (and says which).
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PointerInput.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiInput.h"
#include "game/core/Game.h"
#include "game/field/UnitGenerator.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"

namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int MERGE_EVERY_SECONDS = 3;
constexpr int REBUILD_EVERY_HOURS = 4;
// Memory may settle during the first hours (pools, caches); later it must not grow past this.
constexpr int SETTLING_HOURS = 2;
constexpr double ALLOWED_GROWTH = 1.25;

struct Progress {
    int64_t gold = 0;
    int32_t stage = 0;
    int found = 0;
    int32_t reborns = 0;
};

Progress Now() {
    const game::Game& game = *game::Game::Instance;
    Progress now{game.Gold(), game::EnemyGenerator::Instance->CurrentEnemyNumber, 0, game.rebornCount};
    for (const game::HeroProfile& hero : game.HeroProfiles) now.found += hero.Found ? 1 : 0;
    return now;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

[[noreturn]] void Fail(int second, const std::string& what) {
    std::fprintf(stderr, "soak: FAILED at game second %d: %s\n", second, what.c_str());
    std::exit(1);
}

void Check(int second, const Progress& before, const Progress& after) {
    const game::Game& game = *game::Game::Instance;
    const bool reborn = after.reborns > before.reborns;
    if (after.reborns < before.reborns) Fail(second, "the REBORN count went back");
    if (!reborn && after.gold < before.gold) {
        Fail(second, "gold went back from " + std::to_string(before.gold) + " to " + std::to_string(after.gold));
    }
    if (!reborn && after.stage < before.stage) Fail(second, "the stage went back");
    if (after.found < before.found) Fail(second, "a found hero was lost");
    const int32_t limit = game.TotalImprovement->maxUnitCount;
    if (game.CurrentUnitCount() > limit + 1 || game.CurrentUnitCount() > game::Improvement::FIELD_UNIT_LIMIT + 1) {
        Fail(second, "the field holds " + std::to_string(game.CurrentUnitCount()) + " heroes");
    }
    const game::Enemy* enemy = game::EnemyGenerator::Instance->CurrentEnemy;
    if (!enemy) Fail(second, "no monster on the field");
    if (enemy->Health() > enemy->MaxHealth) Fail(second, "the monster has more than its full health");
}

// The stored record must read back as the game that is running.
void CheckStoredRecord(int second, engine::KeyValueStore& store) {
    game::PersistentData stored;
    try {
        stored.AssignFromJson(store.GetString(game::CloudManager::PERSISTENT_DATA_KEY));
    } catch (const std::exception& error) {
        Fail(second, std::string("the stored record cannot be read: ") + error.what());
    }
    if (stored.Gold > game::Game::Instance->Gold()) Fail(second, "the stored record has more gold than the game");
}

void BuildMainScene(engine::Engine& engine) {
    game::CloudManager::LoadFromLocal();
    engine.LoadScene(game::MainScene::NAME);
    engine.RunFrames(1);
}

}  // namespace

int main(int argc, char** argv) {
    int hours = 24;
    uint32_t seed = 1;
    if (argc > 1) std::from_chars(argv[1], argv[1] + std::char_traits<char>::length(argv[1]), hours);
    if (argc > 2) std::from_chars(argv[2], argv[2] + std::char_traits<char>::length(argv[2]), seed);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("herofold-soak-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::Log::SetQuiet(true);
    engine::Log::SetFile((folder / "herofold.log").string());

    std::vector<long> memory;
    {
        engine::Engine engine({.headless = true, .seed = seed, .skipDrawing = true});
        engine.AddSystem<engine::StoreSystem>(engine::KeyValueStore::DefaultPath(folder.string()));
        engine::StoreSystem::Store().SetString(game::LanguageManager::LOCALE_KEY, "en");
        engine.AddSystem<engine::TweenManager>();
        engine.AddSystem<engine::PointerInput>();
        engine.AddSystem<engine::UiInput>();
        game::MainScene::Register(engine, {});
        BuildMainScene(engine);

        Progress last = Now();
        for (int second = 1; second <= hours * SECONDS_PER_HOUR; ++second) {
            engine.Step(1);
            if (second % MERGE_EVERY_SECONDS == 0) game::UnitGenerator::Instance->MagneticUnits();
            const Progress now = Now();
            Check(second, last, now);
            last = now;
            if (second % SECONDS_PER_HOUR != 0) continue;

            const int hour = second / SECONDS_PER_HOUR;
            engine::KeyValueStore& store = engine::StoreSystem::Store();
            if (!store.SaveBlocking()) Fail(second, "the store could not take the game");
            CheckStoredRecord(second, store);
            memory.push_back(ResidentKilobytes());
            std::printf("soak: hour %d: stage %d, gold %lld, heroes found %d, on the field %d, memory %ld KB\n", hour,
                        now.stage + 1, static_cast<long long>(now.gold), now.found,
                        game::Game::Instance->CurrentUnitCount(), memory.back());
            std::fflush(stdout);
            if (hour % REBUILD_EVERY_HOURS == 0) {
                // A new session from what is stored: nothing may be lost on the way.
                BuildMainScene(engine);
                const Progress restored = Now();
                if (restored.gold < now.gold || restored.stage < now.stage || restored.found < now.found) {
                    Fail(second, "the rebuilt scene lost progress");
                }
                last = restored;
            }
        }
    }
    if (memory.size() > static_cast<std::size_t>(SETTLING_HOURS)) {
        const long settled = memory[SETTLING_HOURS - 1];
        for (std::size_t hour = SETTLING_HOURS; hour < memory.size(); ++hour) {
            if (static_cast<double>(memory[hour]) > static_cast<double>(settled) * ALLOWED_GROWTH) {
                Fail(static_cast<int>(hour + 1) * SECONDS_PER_HOUR,
                     "memory grew from " + std::to_string(settled) + " KB to " + std::to_string(memory[hour]) + " KB");
            }
        }
    }
    std::printf("soak: %d game hours, every check held\n", hours);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
