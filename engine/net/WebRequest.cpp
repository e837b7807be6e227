/*
 * Runs each GET on a worker thread that waits for the fetching process, and brings the result back
 * through the main-thread queue. Get, Cancel and the worker share one Transfer: its flag tells the
 * worker and Deliver to drop the answer, and its eventfd wakes the wait.
 */
#include "engine/net/WebRequest.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/net/PageFetchProcess.h"
#include "engine/net/WebAddress.h"

namespace engine {

struct WebRequest::Transfer {
    Transfer() : wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Transfer() {
        if (wake >= 0) close(wake);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // On the worker: the page fetched by a process of its own, which is gone when this returns.
    WebResult Run(const std::string& url, const Limits& limits) const {
        if (wake < 0) {
            WebResult failed;
            failed.error = "could not start a web request";
            return failed;
        }
        return PageFetchProcess::Run(url, limits, wake);
    }
    // Ends the worker's wait, if it is waiting or about to: the descriptor stays readable.
    void Wake() const {
        const std::uint64_t one = 1;
        if (wake >= 0) {
            [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);  // fails only when already readable
        }
    }

    // Main thread only: the worker may finish after a cancellation.
    void Deliver(WebResult result) {
        // Catches a result that was already queued when the request was cancelled.
        if (cancelled) {
            return;
        }
        state->Complete(std::move(result));
        if (onDone) {
            onDone(state->Result());
        }
    }

    // Set on the main thread and read by the worker, hence atomic; state and onDone are used on
    // the main thread only.
    std::atomic<bool> cancelled{false};
    std::shared_ptr<WebRequestState> state = std::make_shared<WebRequestState>();
    Callback onDone;
    const int wake;
};

WebRequest::WebRequest(MainThreadQueue& queue) : WebRequest(queue, Limits{}) {}

WebRequest::WebRequest(MainThreadQueue& queue, Limits limits) : queue_(queue), limits_(limits) {}

WebRequest::~WebRequest() { Cancel(); }

std::shared_ptr<const WebRequestState> WebRequest::Get(const std::string& url, Callback onDone) {
    Cancel();
    auto transfer = std::make_shared<Transfer>();
    transfer->onDone = std::move(onDone);
    transfer_ = transfer;
    if (!WebAddress::IsHttp(url)) {
        Log::Error("web request refused, not an http(s) address: " + url);
        WebResult refused;
        refused.error = "only http and https addresses can be fetched";
        // Posted rather than called, so onDone never runs inside Get, even for a refusal.
        queue_.Post([transfer, refused] { transfer->Deliver(refused); });
        return transfer->state;
    }
    // Captures the transfer and copies of the address and limits, so the eventfd stays open while
    // the worker waits on it.
    worker_ = std::thread([transfer, url, limits = limits_, &queue = queue_] {
        WebResult result = transfer->Run(url, limits);
        if (!transfer->cancelled) {
            queue.Post([transfer, result = std::move(result)]() mutable {
                transfer->Deliver(std::move(result));
            });
        }
    });
    return transfer->state;
}

void WebRequest::Cancel() {
    if (transfer_ != nullptr) {
        // Set before the wake-up, so a worker that returns because of it finds the flag and posts
        // nothing.
        transfer_->cancelled = true;
        transfer_->Wake();
        WebResult cancelled;
        cancelled.error = "request cancelled";
        // Has no effect on a request that already finished: its state keeps the first outcome.
        transfer_->state->Complete(std::move(cancelled));
        transfer_.reset();
    }
    if (worker_.joinable()) {
        // Waits for the worker to end, which the wake-up brings about. Get relies on it too, since
        // assigning to a thread that is still joinable would terminate the program.
        worker_.join();
    }
}

}  // namespace engine
