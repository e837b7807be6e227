#pragma once
// Posts a service's answers to the main-thread queue, so the game hears them
// on the next RunPending and never from inside its own request, as with a real
// service. Answers still queued when the service is destroyed are dropped
// instead of reaching a service that is gone.
#include <functional>
#include <memory>

#include "engine/core/MainThreadQueue.h"

namespace platform {

class ReplyPoster {
public:
    explicit ReplyPoster(engine::MainThreadQueue& queue) : queue_(queue) {}
    ReplyPoster(const ReplyPoster&) = delete;
    ReplyPoster& operator=(const ReplyPoster&) = delete;

    void Post(std::function<void()> answer);

private:
    engine::MainThreadQueue& queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
