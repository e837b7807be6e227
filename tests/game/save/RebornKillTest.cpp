// REBORN is one save: a game killed with SIGKILL at any moment around it (the old run, the fade, the
// reset, the new run) must restart in the old run or in the new one, never in a mix of the two. The
// game runs in a child (this test program started again with a helper test) that REBORNs over and
// over; before each REBORN it marks the old run (rich, levelled, at the last stage), so every stored
// record can be told apart.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/ConfirmationDialog.h"

extern char** environ;

namespace game {
namespace {

constexpr const char* DATA_DIR_VARIABLE = "HEROFOLD_REBORN_KILL_DATA_DIR";
constexpr int KILLS = 48;
constexpr int WORKERS = 4;
constexpr int64_t OLD_RUN_GOLD = 1'000'000'000'000;
constexpr int32_t OLD_RUN_LEVEL = 7;
constexpr float OLD_RUN_ATTACK = 123;
// Far from the limit, so the confirmation never only toasts.
constexpr int32_t REBORN_COUNT_WRAP = 50;
// Long enough that some kills land after the child's first REBORN has been stored, also on a loaded
// machine where starting the child takes most of a second and the store commits a few times a second.
constexpr auto NEW_RUN_DWELL = std::chrono::milliseconds(400);
constexpr auto LONGEST_WAIT = std::chrono::milliseconds(2000);

std::string StorePath(const std::filesystem::path& folder) { return engine::KeyValueStore::DefaultPath(folder.string()); }

// The old run as the child leaves it before each REBORN; a saved game of it reads back this way.
void MarkOldRun(Game& game) {
    if (game.rebornCount >= REBORN_COUNT_WRAP) {
        game.rebornCount = 0;
        game.rebornPoint = 0;
    }
    game.SetGold(OLD_RUN_GOLD);
    for (HeroProfile& hero : game.HeroProfiles) hero.Level = OLD_RUN_LEVEL;
    for (ItemProfile& item : game.ItemProfiles) item.Level = 1;
    game.TotalImprovement->attackPower = OLD_RUN_ATTACK;
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    enemies.DestroyCurrentEnemy();
    enemies.GenerateEnemy(static_cast<int32_t>(game.MonsterProfiles.size()) - 1);
    CloudManager::SaveToLocal();
}

// The child: REBORNs from the stored game until it is killed, playing a little in each run.
TEST(RebornKillChild, DISABLED_RebornsUntilKilled) {
    const char* folder = std::getenv(DATA_DIR_VARIABLE);
    if (!folder) GTEST_SKIP() << "started only by RebornKillTest";
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    engine.AddSystem<engine::StoreSystem>(StorePath(folder));
    engine.AddSystem<engine::TweenManager>();
    MainScene::Register(engine, {});
    CloudManager::LoadFromLocal();
    engine.LoadScene(MainScene::NAME);
    std::mt19937 random(static_cast<uint32_t>(getpid()));
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) engine.Frame(engine::Engine::FRAME_TIME);
    };
    frames(1);
    for (;;) {
        Game& game = *Game::Instance;
        MarkOldRun(game);
        frames(std::uniform_int_distribution<int>(0, 30)(random));
        const int32_t before = game.rebornCount;
        game.RebornClicked();
        ConfirmationDialog::Instance->okButton->Click();
        while (game.rebornCount == before) frames(1);
        frames(std::uniform_int_distribution<int>(10, 60)(random));
        // The store commits the newest record a few times a second: a new run left for less than that
        // would only ever be overwritten by the next marked old run, never stored.
        std::this_thread::sleep_for(NEW_RUN_DWELL);
    }
}

// Either wholly the marked old run or wholly a new one; empty when it is, else what is mixed.
std::string MixIn(const PersistentData& record) {
    const bool rich = record.Gold >= OLD_RUN_GOLD;
    const auto levelled = [&](int32_t level) {
        return std::all_of(record.HeroProfiles.begin(), record.HeroProfiles.end(),
                           [level](const HeroProfilePersistentData& hero) { return hero.Level == level; });
    };
    const bool itemsBought = std::all_of(record.ItemProfiles.begin(), record.ItemProfiles.end(),
                                         [](const ItemProfilePersistentData& item) { return item.Level == 1; });
    const bool itemsFresh = std::all_of(record.ItemProfiles.begin(), record.ItemProfiles.end(),
                                        [](const ItemProfilePersistentData& item) { return item.Level == 0; });
    const bool lastStage = record.EnemyNumber == static_cast<int32_t>(record.MonsterProfiles.size()) - 1;
    const std::string what = "gold " + std::to_string(record.Gold) + ", REBORN " + std::to_string(record.RebornCount) +
                             ", stage " + std::to_string(record.EnemyNumber + 1) + ", attack " +
                             std::to_string(record.TotalImprovement->attackPower);
    if (rich) {
        if (levelled(OLD_RUN_LEVEL) && itemsBought && lastStage && record.TotalImprovement->attackPower == OLD_RUN_ATTACK) {
            return "";
        }
        return "an old run with parts of a new one: " + what;
    }
    const size_t kept = static_cast<size_t>(std::min(4 * record.RebornCount, 12));
    const bool keptFound = record.HeroProfiles.size() >= kept &&
                           std::all_of(record.HeroProfiles.begin(), record.HeroProfiles.begin() + static_cast<long>(kept),
                                       [](const HeroProfilePersistentData& hero) { return hero.Found; });
    if (levelled(0) && itemsFresh && !lastStage && keptFound && record.TotalImprovement->attackPower == 0 &&
        record.RebornPoint == 200 * static_cast<int64_t>(record.RebornCount)) {
        return "";
    }
    return "a new run with parts of the old one: " + what;
}

struct Outcome {
    bool oldRun = false;
    bool newRun = false;  // after at least one REBORN (not the untouched first record)
    std::string problem;
};

Outcome KillOnce(const std::string& program, const std::filesystem::path& folder, std::mt19937& random) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.push_back(std::string(DATA_DIR_VARIABLE) + "=" + folder.string());
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=RebornKillChild.DISABLED_RebornsUntilKilled";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::string self = program;
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        return {false, false, "the child could not be started"};
    }
    const auto wait = std::uniform_int_distribution<int64_t>(0, LONGEST_WAIT.count())(random);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("herofold-test-" + std::to_string(child)),
                                ignored);

    engine::KeyValueStore store(StorePath(folder));
    if (!store.HasKey(CloudManager::PERSISTENT_DATA_KEY)) return {false, false, "no record stored"};
    PersistentData record;
    try {
        record.AssignFromJson(store.GetString(CloudManager::PERSISTENT_DATA_KEY));
    } catch (const std::exception& error) {
        return {false, false, error.what()};
    }
    const bool oldRun = record.Gold >= OLD_RUN_GOLD;
    return {oldRun, !oldRun && record.RebornCount > 0, MixIn(record)};
}

TEST(RebornKillTest, KilledAroundARebornRestartsInTheOldRunOrTheNewOne) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    const std::string program(self, static_cast<std::size_t>(length));

    std::mutex mutex;
    std::vector<std::string> problems;
    int oldRuns = 0;
    int newRuns = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < WORKERS; ++w) {
        workers.emplace_back([&, w] {
            const auto folder = std::filesystem::temp_directory_path() /
                                ("herofold-reborn-kill-" + std::to_string(getpid()) + "-" + std::to_string(w));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            {
                engine::KeyValueStore store(StorePath(folder));
                store.SetString(CloudManager::PERSISTENT_DATA_KEY, PersistentData{}.ToJson());
                store.SaveBlocking();
            }
            std::mt19937 random(static_cast<uint32_t>(4321 + w));
            for (int i = 0; i < KILLS / WORKERS; ++i) {
                const Outcome outcome = KillOnce(program, folder, random);
                std::lock_guard lock(mutex);
                if (!outcome.problem.empty()) problems.push_back(outcome.problem);
                oldRuns += outcome.oldRun;
                newRuns += outcome.newRun;
            }
            std::filesystem::remove_all(folder);
        });
    }
    for (std::thread& worker : workers) worker.join();

    std::printf("kills %d: %d restarted in the old run, %d in the new one\n", KILLS, oldRuns, newRuns);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    // Both sides were hit, so the kills landed around REBORNs.
    EXPECT_GT(oldRuns, 0);
    EXPECT_GT(newRuns, 0);
}

}  // namespace
}  // namespace game
