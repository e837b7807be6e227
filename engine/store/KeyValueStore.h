#pragma once
// The game's persistent key-value store of ints and strings. Reads and writes
// are served from memory at once; Save() hands the changed values to one
// background writer that commits them to an SQLite file in one transaction, at
// most once per interval (0.3 s), merging saves that arrive meanwhile (the
// latest value wins). So the game can save after every hit: the game thread
// never waits for the disk, the disk sees a bounded rate of commits, a killed
// process loses at most about one interval, and no value is ever half-written.
// SaveBlocking commits at once. The writer sleeps while nothing is pending.
// Call from the main thread only.
#include "engine/store/StoreValue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class StoreDatabase;

class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "store.sqlite3";

    // The store's file: in dataDir when one is given (the --data-dir setting),
    // else in the per-user data folder. Empty when neither can be had.
    static std::string DefaultPath(const std::string& dataDir = {});

    // Opens or creates the store at path; an empty path keeps it in memory only.
    // Never fails: problems are logged and the values stay in memory.
    explicit KeyValueStore(const std::string& path);
    // Saves, and waits for the writer to finish.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key that holds the other kind of value reads as the default.
    int64_t GetInt(std::string_view key, int64_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int64_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Hands every change since the last save to the writer; returns at once.
    void Save();
    // Saves and waits until everything handed over is committed (pause, quit,
    // scene change). False when the file could not take it, or there is no file.
    bool SaveBlocking();

    // Transactions the writer has committed to the file so far (for measurements).
    uint64_t Commits();

    // Whether a file backs the store.
    bool IsPersistent() const { return writer_.joinable(); }
    // Whether the last commit failed (a full disk, a file gone read-only): changes are kept in
    // memory and retried with a growing pause until one commit works again.
    bool SavingFails() const { return savingFails_; }

private:
    struct Entry {
        StoreValue value;
        bool present = true;
        bool dirty = true;
    };

    Entry* Find(std::string_view key);
    const Entry* FindPresent(std::string_view key) const;
    void Put(std::string_view key, StoreValue value);
    void RunWriter();
    bool CommitLogged(const StoreChanges& changes);
    // True when it waited (or was woken) during the back-off after a failed commit.
    bool WaitOutBackOff(std::unique_lock<std::mutex>& lock);

    // Game thread only.
    std::map<std::string, Entry, std::less<>> entries_;
    bool anyDirty_ = false;

    // Shared with the writer, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    StoreChanges handedOver_;
    uint64_t handOvers_ = 0;
    uint64_t takenHandOvers_ = 0;
    uint64_t finishedHandOvers_ = 0;
    bool lastCommitOk_ = true;
    uint64_t commits_ = 0;
    bool stopping_ = false;
    bool urgent_ = false;      // a blocking save waits: no waiting out the interval
    bool writerIdle_ = false;  // asleep until a save wakes it

    // Writer thread only, once it runs.
    std::unique_ptr<StoreDatabase> database_;
    bool failing_ = false;
    std::chrono::steady_clock::time_point retryAt_{};
    std::chrono::milliseconds backOff_{100};
    std::thread writer_;
    std::atomic<bool> savingFails_ = false;
};

}  // namespace engine
