#pragma once
// The road by which every asynchronous result (web requests, platform
// services) reaches the game: any thread posts, the engine's main thread runs
// the posted actions at the start of the next frame, in posting order.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs everything posted so far; actions posted meanwhile wait for the next call.
    void RunPending();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
