// The web build's GET: the browser fetches the page (emscripten's fetch), its answer arrives on the
// page's own event loop, which is the main thread, and is handed on through the main-thread queue
// like the desktop worker's. The browser follows redirects itself.
#include "engine/net/WebRequest.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <functional>

#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"

namespace engine {

// What one request needs after Get has returned. It holds its own copies of the limits and a
// pointer to the queue, so the browser's callback never has to reach the WebRequest, which may be
// gone by then.
struct WebRequest::Transfer {
    void Deliver(WebResult result) {
        if (cancelled) return;
        state->Complete(std::move(result));
        if (onDone) onDone(state->Result());
    }

    bool cancelled = false;
    std::shared_ptr<WebRequestState> state = std::make_shared<WebRequestState>();
    Callback onDone;
    MainThreadQueue* queue = nullptr;
    std::size_t maxBodyBytes = 0;
    long timeoutMs = 0;
};

namespace {

// The fetch's user data until the browser answers: what to do with the answer.
struct Pending {
    std::function<void(const emscripten_fetch_t*, bool)> finish;
};

// Copies what is needed out of the fetch, which Finished closes right afterwards. The size limit
// is applied to the complete answer, and a page over it gives an error and no body.
WebResult ResultOf(const emscripten_fetch_t* fetch, std::size_t maxBodyBytes, long timeoutMs, bool succeeded) {
    WebResult result;
    result.status = fetch->status;
    if (succeeded && fetch->numBytes > maxBodyBytes) {
        result.error = WebResult::TooLargeError(maxBodyBytes);
    } else if (succeeded) {
        // Taken by length, so a page with zero bytes in it is kept whole.
        result.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        result.ok = result.status >= 200 && result.status < 300;
        if (!result.ok) result.error = "HTTP status " + std::to_string(result.status);
    } else if (fetch->status == 0 && fetch->readyState == 4) {
        // The request completed without any HTTP status; the causes cannot be told apart here, so
        // the text names them together.
        result.error = "no answer (offline, refused, or " + std::to_string(timeoutMs) + " ms passed)";
    } else {
        result.error = fetch->status != 0 ? "HTTP status " + std::to_string(fetch->status) : "no answer";
    }
    return result;
}

// The fetch's success and error callbacks have the same signature, so the template argument
// carries which one was called. The answer is used first, then the user data is deleted and the
// fetch closed, since closing releases the data that finish reads.
template <bool Succeeded>
void Finished(emscripten_fetch_t* fetch) {
    auto* pending = static_cast<Pending*>(fetch->userData);
    pending->finish(fetch, Succeeded);
    delete pending;
    emscripten_fetch_close(fetch);
}

}  // namespace

WebRequest::WebRequest(MainThreadQueue& queue) : WebRequest(queue, Limits{}) {}

WebRequest::WebRequest(MainThreadQueue& queue, Limits limits) : queue_(queue), limits_(limits) {}

WebRequest::~WebRequest() { Cancel(); }

std::shared_ptr<const WebRequestState> WebRequest::Get(const std::string& url, Callback onDone) {
    // An earlier request of this object is given up first, so at most one transfer is current.
    Cancel();
    auto transfer = std::make_shared<Transfer>();
    transfer->onDone = std::move(onDone);
    transfer->queue = &queue_;
    transfer->maxBodyBytes = limits_.maxBodyBytes;
    transfer->timeoutMs = static_cast<long>(limits_.timeout.count());
    transfer_ = transfer;
    if (!WebAddress::IsHttp(url)) {
        Log::Error("web request refused, not an http(s) address: " + url);
        WebResult refused;
        refused.error = "only http and https addresses can be fetched";
        // Goes through the queue like a real answer, so the caller sees the state turn done and
        // onDone run later, not inside this call.
        queue_.Post([transfer, refused] { transfer->Deliver(refused); });
        return transfer->state;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(limits_.timeout.count());
    attributes.onsuccess = Finished<true>;
    attributes.onerror = Finished<false>;
    // Owned by the fetch until Finished deletes it. The captured transfer keeps the state and the
    // callback alive until the browser answers, even after Cancel has dropped transfer_.
    attributes.userData = new Pending{[transfer](const emscripten_fetch_t* fetch, bool succeeded) {
        // Tested before the queue is touched: the queue is only promised to outlive the
        // WebRequest, whose destructor cancels.
        if (transfer->cancelled) return;
        WebResult result = ResultOf(fetch, transfer->maxBodyBytes, transfer->timeoutMs, succeeded);
        transfer->queue->Post([transfer, result = std::move(result)]() mutable { transfer->Deliver(std::move(result)); });
    }};
    emscripten_fetch(&attributes, url.c_str());
    return transfer->state;
}

void WebRequest::Cancel() {
    if (transfer_ == nullptr) return;
    // There is no worker to wake or join here: the flag makes the browser's callback, or a Deliver
    // already queued, drop the answer when it comes.
    transfer_->cancelled = true;
    WebResult cancelled;
    cancelled.error = "request cancelled";
    transfer_->state->Complete(std::move(cancelled));
    transfer_.reset();
}

}  // namespace engine
