// A game that saves after every hit, killed with SIGKILL at random moments, over and over: each time
// the next start must read a complete record, never a new game, and may have lost only the last
// moments of play. The game runs in a child: this test program started again with a helper test that
// plays until it is killed, reporting its gold after every frame through a pipe, so the loss can be
// measured in real time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
#include "game/core/Game.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"

// The POSIX environment array, declared here because the child gets a copy of it with one entry
// added.
extern char** environ;

namespace game {
namespace {

// Tells the child which folder holds its store. Its absence is how the helper test knows it was
// not started by KilledRun.
constexpr const char* DATA_DIR_VARIABLE = "HEROFOLD_KILL_DATA_DIR";
// The descriptor number both sides agree on: the parent puts the pipe's write end there and the
// child writes to it without being told.
constexpr int REPORT_FD = 3;
// Must divide evenly by WORKERS, as each worker makes KILLS / WORKERS runs (200 / 4 = 50) and the
// test expects exactly KILLS in the end.
constexpr int KILLS = 200;
constexpr int WORKERS = 4;
// Used both to build the starting record and to check each stored one, so a record that lost a
// hero is caught.
constexpr int HEROES = 40;
// Several of the store's commit intervals, so a kill can land anywhere between two commits.
constexpr auto LONGEST_PLAY = std::chrono::milliseconds(1000);
// Bounds the delay of the early kills, which is counted from the call to KillAndCheck and not from
// a first report.
constexpr auto LONGEST_START = std::chrono::milliseconds(40);

// One line of the child's report: its gold after a frame, and when (the system's steady clock).
struct Report {
    // Sent as raw bytes. Both ends run the same program, so the layout agrees without any
    // encoding.
    int64_t gold;
    int64_t nanoseconds;
};

// On Linux the steady clock is shared by all processes, so times stamped in the child can be
// subtracted from times stamped in the parent.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Forty heroes at the shortest attack interval on a full field (no spawns), the monsters from the first.
PersistentData StartingRecord() {
    PersistentData record;
    // Equal to the number of heroes placed below, because loading drops the heroes beyond this
    // limit.
    record.TotalImprovement->maxUnitCount = HEROES;
    record.HeroProfiles.resize(10, {400, true, false, false});
    for (int i = 0; i < HEROES; ++i) {
        // Ten columns by four rows: i = 0 stands at (-2.7, -3.4) and i = 39 at (2.7, -1.0).
        const float x = -2.7f + 0.6f * static_cast<float>(i % 10);
        const float y = -3.4f + 0.8f * static_cast<float>(i / 10);
        record.UnitData.push_back({i % 10, 100, {x, y, 0}, 0});
    }
    return record;
}

// Parent and child both take the path from here, so they open the same store file.
std::string StorePath(const std::filesystem::path& folder) { return engine::KeyValueStore::DefaultPath(folder.string()); }

// The child: plays at full speed from the stored record until it is killed.
TEST(SaveKillChild, DISABLED_PlaysUntilKilled) {
    const char* folder = std::getenv(DATA_DIR_VARIABLE);
    // Keeps a run with disabled tests switched on from entering the endless loop below.
    if (!folder) GTEST_SKIP() << "started only by SaveKillTest";
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    engine.AddSystem<engine::StoreSystem>(StorePath(folder));
    engine.AddSystem<engine::TweenManager>();
    MainScene::Register(engine, {});
    // Comes before the scene is loaded, so that the scene is built from the stored record and play
    // goes on where the last kill left it.
    CloudManager::LoadFromLocal();
    engine.LoadScene(MainScene::NAME);
    // Stored gold is held at 0 or more, so -1 differs from the gold after the first frame and that
    // frame is reported even without a hit. The parent waits for this report.
    int64_t reported = -1;
    for (;;) {
        engine.Frame(engine::Engine::FRAME_TIME);
        const int64_t gold = Game::Instance->Gold();
        // Frames without a change in gold are left out, so the parent measures loss between
        // changes and the pipe carries less.
        if (gold == reported) continue;
        reported = gold;
        const Report report{gold, Now()};
        // Sixteen bytes are within the size a pipe writes in one piece. A full pipe blocks the
        // game here until the parent's reader thread has drained it.
        if (write(REPORT_FD, &report, sizeof report) != sizeof report) return;
    }
}

struct KillOutcome {
    bool played = false;        // killed after its first report
    std::size_t frames = 0;     // frames with a gain it reported
    // False for an absent record as well as for one that cannot be parsed.
    bool readable = false;
    // Empty after a good run. A readable record can still have a problem, when its gold or its
    // number of heroes went back.
    std::string problem;
    // Stays 0 when the stored gold is no lower than the last gold reported.
    double lostMilliseconds = 0;
};

// The record the next start reads, as the store has it after the kill.
std::optional<PersistentData> StoredRecord(const std::filesystem::path& folder, std::string& problem) {
    // Opens the store directly, without an engine. The child must be dead by now, or it could
    // still be writing to the same file.
    engine::KeyValueStore store(StorePath(folder));
    if (!store.HasKey(CloudManager::PERSISTENT_DATA_KEY)) {
        problem = "no record stored";
        return std::nullopt;
    }
    PersistentData record;
    try {
        // Throws when a key is missing or null, so a record that passes is complete and not merely
        // valid JSON.
        record.AssignFromJson(store.GetString(CloudManager::PERSISTENT_DATA_KEY));
    } catch (const std::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
    return record;
}

// One launch of the child and its kill. The constructor starts it, and KillAndCheck must then be
// called once: it kills and reaps the child, joins the reader and closes the pipe. Gold() has a
// meaning only after a run without a problem.
class KilledRun {
public:
    KilledRun(const std::string& program, const std::filesystem::path& folder, std::mt19937& random)
        : folder_(folder), random_(random) {
        int ends[2];
        // O_CLOEXEC is set at creation because other workers spawn children at the same time. A
        // write end inherited by one of those would keep this pipe open after our child dies, and
        // ReadReports would wait on it.
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copy made by dup2 does not carry the close-on-exec flag, so the child keeps this one
        // descriptor while the originals close.
        posix_spawn_file_actions_adddup2(&actions, ends[1], REPORT_FD);
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
        environment.push_back(std::string(DATA_DIR_VARIABLE) + "=" + folder.string());
        std::vector<char*> envp;
        // The pointers are taken once the vector is complete, since adding a string could move the
        // earlier ones.
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=SaveKillChild.DISABLED_PlaysUntilKilled";
        // The DISABLED_ prefix keeps the helper out of normal runs, so the filter alone would not
        // start it.
        std::string disabled = "--gtest_also_run_disabled_tests";
        std::string self = program;
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        spawned_ = posix_spawn(&child_, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its own write end, otherwise read() would not report the end of
        // the pipe when the child dies.
        close(ends[1]);
        reportsFd_ = ends[0];
    }

    KillOutcome KillAndCheck(int64_t goldBefore) {
        KillOutcome outcome;
        if (!spawned_) {
            outcome.problem = "the child could not be started";
            return outcome;
        }
        // Reading starts before any waiting, so the child is not held up by a full pipe while the
        // parent sleeps.
        std::thread reader([this] { ReadReports(); });
        // Most kills land while it plays; some anywhere from its very start (loading, building).
        const bool duringPlay = std::uniform_int_distribution<int>(0, 4)(random_) != 0;
        const auto longest = std::chrono::microseconds(duringPlay ? LONGEST_PLAY : LONGEST_START);
        const auto wait =
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, longest.count())(random_));
        if (duringPlay) {
            // A child that fails to start playing is killed after 30 seconds instead of hanging
            // the test.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!firstReport_ && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        std::this_thread::sleep_for(wait);
        kill(child_, SIGKILL);
        int status = 0;
        // Once the child is reaped, its files are closed and the store can be opened for checking.
        waitpid(child_, &status, 0);
        // The child's death closes the last write end, which ends the reader. After the join
        // reports_ can be read without a lock, and the descriptor can be closed.
        reader.join();
        close(reportsFd_);
        std::error_code ignored;
        // SIGKILL gives the child no chance to clean up, so the folder named after its process id
        // is removed for it.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("herofold-test-" + std::to_string(child_)),
                                    ignored);

        const std::optional<PersistentData> record = StoredRecord(folder_, outcome.problem);
        outcome.readable = record.has_value();
        if (!record) return outcome;
        // Gold may stay equal when the kill came before a new save, but it must not fall below
        // what the previous run left stored.
        if (record->Gold < goldBefore || record->UnitData.size() != HEROES) {
            outcome.problem = "the stored game went back: gold " + std::to_string(record->Gold) + " after " +
                              std::to_string(goldBefore) + ", " + std::to_string(record->UnitData.size()) + " heroes";
            return outcome;
        }
        outcome.played = !reports_.empty();
        outcome.frames = reports_.size();
        if (outcome.played && record->Gold < reports_.back().gold) {
            // The latest report the stored game is not older than.
            const auto newest = std::find_if(reports_.rbegin(), reports_.rend(),
                                             [&](const Report& r) { return r.gold <= record->Gold; });
            // When even the first report is ahead of the stored gold, all play since the launch
            // counts as lost.
            const int64_t since = newest == reports_.rend() ? startedAt_ : newest->nanoseconds;
            outcome.lostMilliseconds = static_cast<double>(reports_.back().nanoseconds - since) / 1e6;
        }
        gold_ = record->Gold;
        return outcome;
    }

    int64_t Gold() const { return gold_; }

private:
    void ReadReports() {
        Report report{};
        char* at = reinterpret_cast<char*>(&report);
        std::size_t have = 0;
        for (;;) {
            // A pipe may hand over part of a report, so the bytes are gathered until one is whole.
            // A result of 0 is the end of the pipe and a negative one an error; both end the
            // thread.
            const ssize_t n = read(reportsFd_, at + have, sizeof report - have);
            if (n <= 0) return;
            have += static_cast<std::size_t>(n);
            if (have < sizeof report) continue;
            reports_.push_back(report);
            // Set after the report is stored. It is atomic because KillAndCheck polls it from
            // another thread.
            firstReport_ = true;
            have = 0;
        }
    }

    std::filesystem::path folder_;
    // Belongs to the worker and must outlive the run. Sharing it across runs gives each kill a new
    // moment instead of repeating the first.
    std::mt19937& random_;
    pid_t child_ = 0;
    bool spawned_ = false;
    int reportsFd_ = -1;
    // Stamped before the constructor's body spawns the child, so it is earlier than any report.
    int64_t startedAt_ = Now();
    std::vector<Report> reports_;
    std::atomic<bool> firstReport_{false};
    int64_t gold_ = 0;
};

TEST(SaveKillTest, KilledGameAlwaysRestartsFromACompleteRecentRecord) {
    char self[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. A
    // failure gives -1, which the next check catches.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    const std::string program(self, static_cast<std::size_t>(length));

    // Guards the counters and the list below, which all workers update.
    std::mutex mutex;
    std::vector<std::string> problems;
    int kills = 0;
    int killedWhilePlaying = 0;
    std::size_t frames = 0;
    double largestLoss = 0;
    double totalLoss = 0;
    const auto started = std::chrono::steady_clock::now();

    std::vector<std::thread> workers;
    for (int w = 0; w < WORKERS; ++w) {
        workers.emplace_back([&, w] {
            const auto folder = std::filesystem::temp_directory_path() /
                                ("herofold-kill-" + std::to_string(getpid()) + "-" + std::to_string(w));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            {
                // The block closes the store before the first child opens the same file, and
                // SaveBlocking puts the record there first. Without it the first start would find
                // no record.
                engine::KeyValueStore store(StorePath(folder));
                store.SetString(CloudManager::PERSISTENT_DATA_KEY, StartingRecord().ToJson());
                store.SaveBlocking();
            }
            // A fixed seed for each worker repeats the same sequence of chosen delays, though
            // where a kill lands in the game still varies.
            std::mt19937 random(static_cast<uint32_t>(1234 + w));
            int64_t gold = StartingRecord().Gold;
            for (int i = 0; i < KILLS / WORKERS; ++i) {
                // The folder is kept between runs, so each child continues from the record the
                // previous kill left.
                KilledRun run(program, folder, random);
                const KillOutcome outcome = run.KillAndCheck(gold);
                // Taken only after the run has finished, so the workers play and kill in parallel.
                std::lock_guard lock(mutex);
                ++kills;
                if (!outcome.readable || !outcome.problem.empty()) {
                    problems.push_back("kill " + std::to_string(kills) + ": " + outcome.problem);
                    // The gold to compare with stays that of the last good run.
                    continue;
                }
                gold = run.Gold();
                frames += outcome.frames;
                if (outcome.played) {
                    ++killedWhilePlaying;
                    largestLoss = std::max(largestLoss, outcome.lostMilliseconds);
                    totalLoss += outcome.lostMilliseconds;
                }
            }
            std::filesystem::remove_all(folder);
        });
    }
    for (std::thread& worker : workers) worker.join();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("kills %d (%d while playing, after %zu frames with hits) in %.1f s; play lost: largest %.2f ms, "
                "mean %.2f ms\n",
                kills, killedWhilePlaying, frames, seconds, largestLoss,
                killedWhilePlaying ? totalLoss / killedWhilePlaying : 0.0);
    // Problems are gathered by the workers and turned into failures here, after all of them have
    // been joined.
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    EXPECT_EQ(kills, KILLS);
    // Guards against an empty success: if most children died before their first report, the loss
    // figures would prove little.
    EXPECT_GT(killedWhilePlaying, KILLS / 2);
    EXPECT_LT(largestLoss, 500.0) << "more than the last fraction of a second of play was lost";
}

}  // namespace
}  // namespace game
