#pragma once
// Keeps the browser's lasting storage (IndexedDB, mounted at the data folder before the game
// starts) in step with the store's file, which the page holds in memory: after commits, at most
// twice a second, and at once when the page hides or closes. Added after the StoreSystem, so on
// a pause it copies what the store has just committed.
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

class BrowserStorageSync : public EngineSystem {
public:
    explicit BrowserStorageSync(KeyValueStore& store) : store_(store) {}

    void OnFrameEnd() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override { Sync(); }

private:
    void Sync();

    KeyValueStore& store_;
    uint64_t syncedCommits_ = 0;
    double lastSyncMs_ = 0;
};

}  // namespace engine
