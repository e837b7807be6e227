/*
 * Compares the store's commit count with the one last copied to decide when the page's script must
 * copy the files.
 */
#include "engine/store/web/BrowserStorageSync.h"

#include <emscripten.h>

// BrowserStorageSync.js
extern "C" {
void herofold_storage_recover();
void herofold_storage_sync();
void herofold_storage_keep_unstored();
}

namespace engine {
namespace {

constexpr double SYNC_INTERVAL_MS = 500;

}  // namespace

void BrowserStorageSync::RecoverUnstoredFiles() { herofold_storage_recover(); }

void BrowserStorageSync::OnFrameEnd() {
    if (store_.Commits() == syncedCommits_ || emscripten_get_now() - lastSyncMs_ < SYNC_INTERVAL_MS) return;
    Sync();
}

void BrowserStorageSync::OnApplicationPause(bool paused) {
    if (paused) SyncAndKeepUnstored();
}

void BrowserStorageSync::SyncAndKeepUnstored() {
    Sync();
    herofold_storage_keep_unstored();
}

void BrowserStorageSync::Sync() {
    // Noted before the copy starts, so a later commit makes the counts differ and gets its own
    // copy.
    syncedCommits_ = store_.Commits();
    lastSyncMs_ = emscripten_get_now();
    herofold_storage_sync();
}

}  // namespace engine
