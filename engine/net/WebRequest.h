#pragma once
// A web GET of one page as text. The transfer runs in a process of its own
// (PageFetchProcess), watched by a worker thread, with a time limit and a size
// limit; the result reaches the game on the main thread through the main-thread
// queue, never on the worker.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/WebRequestState.h"
#include "engine/net/WebResult.h"

namespace engine {

class WebRequest {
public:
    struct Limits {
        std::chrono::milliseconds timeout{10'000};  // for the whole transfer
        std::size_t maxBodyBytes = 2 * 1024 * 1024;
        long maxRedirects = 5;
    };
    using Callback = std::function<void(const WebResult&)>;

    // The queue must outlive this object.
    explicit WebRequest(MainThreadQueue& queue);
    WebRequest(MainThreadQueue& queue, Limits limits);
    // Cancels a request under way: its callback never runs.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Fetches an http or https page, cancelling a request of this object that
    // is still under way. onDone (may be empty) runs during a later
    // MainThreadQueue::RunPending; the returned state turns done at that moment.
    std::shared_ptr<const WebRequestState> Get(const std::string& url, Callback onDone = {});

    // Stops the request under way, if any: its callback never runs and its
    // state turns done with a failure at once.
    void Cancel();

private:
    struct Transfer;

    MainThreadQueue& queue_;
    Limits limits_;
    std::shared_ptr<Transfer> transfer_;
    std::thread worker_;
};

}  // namespace engine
