#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/StoreDatabase.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>

namespace engine {
namespace {

// Commits of a value that changes after every hit rewrite the same pages again and
// again; at most one commit per interval bounds the bytes written, and a kill loses
// at most about one interval of play.
constexpr std::chrono::milliseconds COMMIT_INTERVAL{300};
constexpr std::chrono::milliseconds FIRST_BACK_OFF{100};
constexpr std::chrono::milliseconds LONGEST_BACK_OFF{5000};

}  // namespace

std::string KeyValueStore::DefaultPath(const std::string& dataDir) {
    if (!dataDir.empty()) return (std::filesystem::path(dataDir) / FILE_NAME).string();
    char* folder = SDL_GetPrefPath("Herofold", "Herofold");
    if (!folder) {
        Log::Error(std::string("store: no per-user data folder: ") + SDL_GetError());
        return {};
    }
    std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    SDL_free(folder);
    return path;
}

KeyValueStore::KeyValueStore(const std::string& path) : database_(std::make_unique<StoreDatabase>(path)) {
    for (auto& [key, value] : database_->TakeRows()) {
        entries_.emplace(key, Entry{std::move(value), true, false});
    }
    persistent_ = database_->HasFile();
#ifndef __EMSCRIPTEN__
    if (persistent_) writer_ = std::thread(&KeyValueStore::RunWriter, this);
#endif
}

KeyValueStore::~KeyValueStore() {
    if (!persistent_) return;
    Save();
#ifdef __EMSCRIPTEN__
    return;
#endif
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

KeyValueStore::Entry* KeyValueStore::Find(std::string_view key) {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const KeyValueStore::Entry* KeyValueStore::FindPresent(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() || !it->second.present ? nullptr : &it->second;
}

int64_t KeyValueStore::GetInt(std::string_view key, int64_t defaultValue) const {
    const Entry* entry = FindPresent(key);
    const auto* number = entry ? std::get_if<int64_t>(&entry->value) : nullptr;
    return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* entry = FindPresent(key);
    const auto* text = entry ? std::get_if<std::shared_ptr<const std::string>>(&entry->value) : nullptr;
    return text ? **text : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return FindPresent(key) != nullptr; }

// A value set again unchanged (the whole record, saved every frame while nothing happens)
// is neither copied nor committed again.
void KeyValueStore::SetInt(std::string_view key, int64_t value) {
    const Entry* entry = FindPresent(key);
    const auto* number = entry ? std::get_if<int64_t>(&entry->value) : nullptr;
    if (!number || *number != value) Put(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    const Entry* entry = FindPresent(key);
    const auto* text = entry ? std::get_if<std::shared_ptr<const std::string>>(&entry->value) : nullptr;
    if (!text || **text != value) Put(key, std::make_shared<const std::string>(value));
}

void KeyValueStore::Put(std::string_view key, StoreValue value) {
    Entry* entry = Find(key);
    if (!entry) entry = &entries_.emplace(std::string(key), Entry{}).first->second;
    entry->value = std::move(value);
    entry->present = true;
    entry->dirty = true;
    anyDirty_ = true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Entry* entry = Find(key);
    if (!entry || !entry->present) return;
    entry->value = int64_t{0};
    entry->present = false;
    entry->dirty = true;
    anyDirty_ = true;
}

void KeyValueStore::Save() {
    if (!anyDirty_) return;
    anyDirty_ = false;
    const bool persistent = persistent_;
    std::unique_lock lock(mutex_, std::defer_lock);
    if (persistent) lock.lock();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.dirty && persistent) {
            std::optional<StoreValue> change;
            if (entry.present) change = entry.value;
            const auto slot = handedOver_.find(it->first);
            if (slot == handedOver_.end()) {
                handedOver_.emplace(it->first, std::move(change));
            } else {
                slot->second = std::move(change);
            }
        }
        entry.dirty = false;
        it = entry.present ? std::next(it) : entries_.erase(it);
    }
    if (!persistent) return;
    ++handOvers_;
#ifdef __EMSCRIPTEN__
    lock.unlock();
    CommitHandedOver();
    return;
#endif
    // A writer waiting out its interval takes this with the rest; only an idle one needs waking.
    const bool wake = writerIdle_;
    writerIdle_ = false;
    lock.unlock();
    if (wake) wake_.notify_one();
}

bool KeyValueStore::SaveBlocking() {
    Save();
    if (!persistent_) return false;
#ifdef __EMSCRIPTEN__
    if (!lastCommitOk_) CommitHandedOver();
    return lastCommitOk_;
#endif
    std::unique_lock lock(mutex_);
    if (handOvers_ == finishedHandOvers_ && !lastCommitOk_) {
        ++handOvers_;  // nothing new, but what failed last time is tried again
    }
    urgent_ = true;  // commit at once, whatever the interval says
    wake_.notify_one();
    const uint64_t target = handOvers_;
    finished_.wait(lock, [&] { return finishedHandOvers_ >= target; });
    return lastCommitOk_;
}

uint64_t KeyValueStore::Commits() {
    std::lock_guard lock(mutex_);
    return commits_;
}

void KeyValueStore::RunWriter() {
    StoreChanges retry;  // changes of a failed commit, tried again with the next one
    const auto hasWork = [&] { return stopping_ || urgent_ || handOvers_ != takenHandOvers_; };
    const auto mustHurry = [&] { return stopping_ || urgent_; };
    auto lastCommit = std::chrono::steady_clock::time_point{};
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!retry.empty() && WaitOutBackOff(lock)) continue;
        // Asleep while nothing is pending; then the newest values wait out the rest of the
        // interval (saves arriving meanwhile join them without waking the writer), unless a
        // blocking save or the end asks for them now.
        if (!hasWork() && retry.empty()) {
            writerIdle_ = true;
            wake_.wait(lock, hasWork);
            writerIdle_ = false;
        }
        wake_.wait_until(lock, lastCommit + COMMIT_INTERVAL, mustHurry);
        urgent_ = false;
        lastCommit = std::chrono::steady_clock::now();
        StoreChanges changes;
        changes.swap(handedOver_);
        const uint64_t taken = takenHandOvers_ = handOvers_;
        const bool stop = stopping_;
        lock.unlock();

        changes.merge(retry);  // the newer value of a key stays; the older one is dropped
        retry.clear();
        const bool wrote = !changes.empty();
        const bool ok = !wrote || CommitLogged(changes);
        if (!ok) retry.swap(changes);
        changes.clear();  // replaced strings are freed here, off the game thread

        lock.lock();
        if (ok && wrote) ++commits_;
        finishedHandOvers_ = taken;
        lastCommitOk_ = ok;
        finished_.notify_all();
        if (stop) return;
    }
}

void KeyValueStore::CommitHandedOver() {
    lastCommitOk_ = handedOver_.empty() || CommitLogged(handedOver_);
    if (!lastCommitOk_) return;
    if (!handedOver_.empty()) ++commits_;
    handedOver_.clear();
    finishedHandOvers_ = takenHandOvers_ = handOvers_;
}

bool KeyValueStore::WaitOutBackOff(std::unique_lock<std::mutex>& lock) {
    // A full disk is not retried at every commit interval: the writer waits out its back-off, unless
    // the game waits for it (pause, quit) or the store closes.
    if (stopping_ || urgent_ || std::chrono::steady_clock::now() >= retryAt_) return false;
    wake_.wait_until(lock, retryAt_, [&] { return stopping_ || urgent_; });
    return true;
}

bool KeyValueStore::CommitLogged(const StoreChanges& changes) {
    std::string error;
    if (database_->Commit(changes, error)) {
        if (failing_) Log::Info("store: saving to " + database_->Path() + " works again");
        failing_ = false;
        backOff_ = FIRST_BACK_OFF;
        savingFails_ = false;
        return true;
    }
    if (!failing_) {
        Log::Error("store: saving to " + database_->Path() + " failed: " + error + "; retrying");
    }
    failing_ = true;
    savingFails_ = true;
    // What the log holds beyond the file is given back to the disk, so that the retry has room.
    database_->ShrinkLog();
    retryAt_ = std::chrono::steady_clock::now() + backOff_;
    backOff_ = std::min(backOff_ * 2, LONGEST_BACK_OFF);
    return false;
}

}  // namespace engine
