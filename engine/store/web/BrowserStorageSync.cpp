#include "engine/store/web/BrowserStorageSync.h"

#include <emscripten.h>

namespace engine {
namespace {

constexpr double SYNC_INTERVAL_MS = 500;

// One copy at a time: a copy asked for while one runs follows it. The page counts finished
// copies (Module.storageSyncs), which the browser test waits for.
EM_JS(void, SyncBrowserStorage, (), {
    if (Module.storageSyncRunning) { Module.storageSyncAgain = true; return; }
    Module.storageSyncRunning = true;
    FS.syncfs(false, function done(error) {
        if (error) console.error("Saving to the browser's storage failed: " + error);
        else Module.storageSyncs = (Module.storageSyncs || 0) + 1;
        if (Module.storageSyncAgain) { Module.storageSyncAgain = false; FS.syncfs(false, done); }
        else Module.storageSyncRunning = false;
    });
});

}  // namespace

void BrowserStorageSync::OnFrameEnd() {
    if (store_.Commits() == syncedCommits_ || emscripten_get_now() - lastSyncMs_ < SYNC_INTERVAL_MS) return;
    Sync();
}

void BrowserStorageSync::OnApplicationPause(bool paused) {
    if (paused) Sync();
}

void BrowserStorageSync::Sync() {
    syncedCommits_ = store_.Commits();
    lastSyncMs_ = emscripten_get_now();
    SyncBrowserStorage();
}

}  // namespace engine
