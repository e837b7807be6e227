#pragma once
// Keeps the browser's lasting storage (IndexedDB, mounted at the data folder before the game
// starts) in step with the data folder's files, which the page holds in memory: after commits, at
// most twice a second, and at once when the page hides or closes. A copy to IndexedDB takes a few
// turns of the page's event loop, which a closing tab does not give, so on hiding the files no
// finished copy holds are also kept in localStorage, and taken back at the next start
// (BrowserStorageSync.js). Added after the StoreSystem, so on a pause it copies what the store has
// just committed.
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

class BrowserStorageSync : public EngineSystem {
public:
    explicit BrowserStorageSync(KeyValueStore& store) : store_(store) {}

    // Before the store opens its file: what a tab closed before its last copy finished left aside.
    static void RecoverUnstoredFiles();

    void OnFrameEnd() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override { SyncAndKeepUnstored(); }

private:
    void Sync();
    void SyncAndKeepUnstored();

    KeyValueStore& store_;
    uint64_t syncedCommits_ = 0;
    double lastSyncMs_ = 0;
};

}  // namespace engine
