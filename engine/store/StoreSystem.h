#pragma once
// The game's one key-value store, owned by the engine as a system so that the
// loop can make it durable at the moments that matter: it waits for the
// writer on app pause, on a scene load and on quit. Game code reaches it
// through StoreSystem::Store().
//
// A save of the whole game is asked for after every change, often many times a
// frame; SaveAtFrameEnd builds it once, at the end of that frame, so a frame's
// saving grows with the game and not with the number of changes.
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

class StoreSystem : public EngineSystem {
public:
    // An empty path keeps the values in memory only (tests that need no file).
    explicit StoreSystem(const std::string& path);
    ~StoreSystem() override;

    // The store of the running engine's StoreSystem.
    static KeyValueStore& Store();
    static bool HasStore() { return current_ != nullptr; }

    // Runs `write` (which puts values into the store) and saves: at the end of the
    // running frame, once however often it is asked for in that frame, and before the
    // store is made durable; at once when no frame runs.
    static void SaveAtFrameEnd(void (*write)());
    // Runs the writes asked for so far and waits until the store has them on disk
    // (what must survive a kill from this moment on). False when the file could
    // not take them, or there is no file.
    static bool SaveDurablyNow();

    void OnFrameEnd() override;
    void OnSceneUnload() override { SaveDurably(); }
    void OnApplicationPause(bool /*paused*/) override { SaveDurably(); }
    void OnQuit() override { SaveDurably(); }

private:
    void WritePending();
    bool SaveDurably();

    static inline StoreSystem* current_ = nullptr;
    KeyValueStore store_;
    std::vector<void (*)()> pendingWrites_;
};

}  // namespace engine
