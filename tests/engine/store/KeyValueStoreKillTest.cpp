/*
 * Kills a process that is busy writing the store, round after round, and checks the file after
 * each kill. The test program spawns itself; a static initialiser in the child finds the
 * environment variable and goes into the write loop before main. The child sends counters as raw
 * 8-byte integers through a pipe on its stdout, and the parent waits for the first, kills the
 * child, drains the pipe and then opens the store itself. One file lives through all rounds, so
 * the value seen last is the lower bound for the next round.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

// The test starts this same program as its writer child, with this variable
// naming the store; the child writes until it is killed and never reaches the
// test runner.
constexpr const char* CHILD_VARIABLE = "HEROFOLD_STORE_KILL_CHILD";
constexpr std::size_t PAYLOAD_BYTES = 50'000;
constexpr int ROUNDS = 120;

// The cast to unsigned char matters: a byte above 0x7F would otherwise be sign-extended and flip
// the upper bits of the hash as well.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// "counter=<n>;<payload that depends on n>;sum=<hash of all before>"
std::string MakeRecord(int64_t counter) {
    std::string record = "counter=" + std::to_string(counter) + ";";
    // The + 1 is for counter 0: a state of 0 stays 0 through the shifts below, and the payload
    // would be one letter repeated.
    uint64_t state = static_cast<uint64_t>(counter) * 0x9E3779B97F4A7C15ull + 1;
    for (std::size_t i = 0; i < PAYLOAD_BYTES; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        record += static_cast<char>('a' + state % 26);
    }
    return record + ";sum=" + std::to_string(Fnv1a(record));
}

// The counter a record was made for, or nothing when it is not whole.
std::optional<int64_t> RecordCounter(const std::string& record) {
    const std::size_t sumAt = record.rfind(";sum=");
    if (sumAt == std::string::npos || record.compare(0, 8, "counter=") != 0) return std::nullopt;
    // The sum is compared as text up to the end of the record, so bytes left over behind it fail
    // as well as a changed payload.
    if (record.substr(sumAt + 5) != std::to_string(Fnv1a(std::string_view(record).substr(0, sumAt)))) {
        return std::nullopt;
    }
    int64_t counter = 0;
    std::from_chars(record.data() + 8, record.data() + record.size(), counter);
    // Building the record again catches what the sum cannot: a number that did not parse leaves
    // counter at 0, and the record for 0 then differs.
    if (record != MakeRecord(counter)) return std::nullopt;
    return counter;
}

// Eight bytes are far below the size up to which a pipe write is atomic, so a kill does not leave
// half a report in the pipe.
void Report(int64_t counter) {
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, &counter, sizeof counter);
}

// Writes and saves as fast as it can. It reports the counter it found, then
// every counter that a blocking save confirmed.
[[noreturn]] void runWriterChild(const char* path) {
    Log::SetQuiet(true);
    KeyValueStore store(path);
    int64_t counter = store.GetInt("counter");
    Report(counter);
    for (;;) {
        ++counter;
        // Both values are set before one Save; the parent demands that it finds them with the same
        // counter.
        store.SetString("record", MakeRecord(counter));
        store.SetInt("counter", counter);
        store.Save();
        // Seven of eight saves are left to the background writer, so kills hit both kinds. A
        // counter is reported after SaveBlocking returned true, which lets the parent insist on
        // finding it.
        if (counter % 8 == 0 && store.SaveBlocking()) Report(counter);
    }
}

[[maybe_unused]] const bool WRITER_CHILD = [] {
    if (const char* path = std::getenv(CHILD_VARIABLE)) runWriterChild(path);
    return false;
}();

class WriterChild {
public:
    explicit WriterChild(const std::string& path) {
        int fds[2];
        if (pipe(fds) != 0) return;
        readEnd_ = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> variables = {std::string(CHILD_VARIABLE) + "=" + path};
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> envp;
        // The pointers are taken once the vector is complete; growing it later could move the
        // strings and leave envp dangling.
        for (auto& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        char name[] = "store-writer";
        char* argv[] = {name, nullptr};
        if (posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // With this end still open here, a child that died early would give no end of file, and
        // NextReport would wait out its whole timeout.
        close(fds[1]);
    }

    ~WriterChild() {
        Kill();
        if (readEnd_ >= 0) close(readEnd_);
    }

    bool Started() const { return pid_ > 0; }

    // The next reported counter, waiting at most timeout; nothing at the end.
    std::optional<int64_t> NextReport(std::chrono::milliseconds timeout) {
        pollfd ready{readEnd_, POLLIN, 0};
        // A closed pipe also counts as ready; the read below then returns 0 and ends the reports.
        if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
        int64_t counter = 0;
        std::size_t got = 0;
        while (got < sizeof counter) {
            const ssize_t n = read(readEnd_, reinterpret_cast<char*>(&counter) + got, sizeof counter - got);
            if (n <= 0) return std::nullopt;
            got += static_cast<std::size_t>(n);
        }
        return counter;
    }

    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Once waitpid returns, the child and its file locks are gone and the parent can open the
        // store. Clearing pid_ makes the destructor's second call do nothing.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int readEnd_ = -1;
};

TEST(KeyValueStoreKillTest, KilledWriterNeverLeavesATornOrOlderValue) {
    const fs::path folder = fs::path(std::getenv("XDG_DATA_HOME")) / "store-kill";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / KeyValueStore::FILE_NAME).string();
    std::mt19937 random(20240611);
    int64_t lastSeen = 0;

    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int64_t confirmed = 0;
        {
            WriterChild child(path);
            ASSERT_TRUE(child.Started());
            // Rounds 4, 9, 14 and so on do not wait for the first report, so the kill can come
            // before the store is open.
            if (round % 5 == 4) {
                // Now and then strike while the child is still starting or opening the file.
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
            } else {
                const auto found = child.NextReport(std::chrono::seconds(10));
                ASSERT_TRUE(found) << "the child did not start";
                EXPECT_EQ(*found, lastSeen) << "the child opened other values than were checked";
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
            }
            child.Kill();
            // Reports written before the kill are still in the pipe, so they are read after it,
            // until nothing is left.
            while (const auto counter = child.NextReport(std::chrono::milliseconds(0))) {
                confirmed = std::max(confirmed, *counter);
            }
        }

        KeyValueStore store(path);
        const int64_t counter = store.GetInt("counter");
        if (counter == 0) {
            EXPECT_FALSE(store.HasKey("record"));
        } else {
            const auto recorded = RecordCounter(store.GetString("record"));
            ASSERT_TRUE(recorded) << "torn record at counter " << counter;
            ASSERT_EQ(*recorded, counter) << "record and counter come from different saves";
        }
        // This is stricter than the confirmed counter: a save that nobody confirmed but an earlier
        // round found in the file must not vanish either.
        ASSERT_GE(counter, lastSeen) << "a committed save was lost";
        ASSERT_GE(counter, confirmed) << "a save confirmed by SaveBlocking was lost";
        lastSeen = counter;
    }
    // Slow machines (or sanitizers) save less often; any steady saving proves the point.
    EXPECT_GT(lastSeen, ROUNDS / 4) << "the children should have saved many times";
}

}  // namespace
}  // namespace engine
