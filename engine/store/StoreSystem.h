#pragma once
// The game's one key-value store, owned by the engine as a system so that the
// loop can make it durable at the moments that matter: it waits for the
// writer on app pause, on a scene load and on quit. Game code reaches it
// through StoreSystem::Store().
#include <string>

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

    void OnSceneUnload() override { store_.SaveBlocking(); }
    void OnApplicationPause(bool /*paused*/) override { store_.SaveBlocking(); }
    void OnQuit() override { store_.SaveBlocking(); }

private:
    static inline StoreSystem* current_ = nullptr;
    KeyValueStore store_;
};

}  // namespace engine
