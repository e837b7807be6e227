#include "engine/net/WebRequest.h"

#include <atomic>
#include <mutex>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WebAddress.h"

namespace engine {

struct WebRequest::Transfer {
    // On the worker: loads the library, fetches, and lets go of both before the answer is posted.
    WebResult Run(const std::string& url, const Limits& limits);
    // Interrupts the worker's wait, if it is waiting or about to.
    void Wake() {
        std::lock_guard guard(lock);
        if (multi != nullptr) library->multiWakeup(multi);
    }

    // Main thread only: the worker may finish after a cancellation.
    void Deliver(WebResult result) {
        if (cancelled) {
            return;
        }
        state->Complete(std::move(result));
        if (onDone) {
            onDone(state->Result());
        }
    }

    std::atomic<bool> cancelled{false};
    std::shared_ptr<WebRequestState> state = std::make_shared<WebRequestState>();
    Callback onDone;
    // The worker's, made and ended by it (so the library is unloaded there, off the main thread);
    // known here so that Cancel can wake its wait.
    std::mutex lock;
    const CurlLibrary* library = nullptr;
    CURLM* multi = nullptr;
};

namespace {

struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool overflowed = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (sink.body.size() + bytes > sink.limit) {
        sink.overflowed = true;
        return 0;  // makes libcurl abort the transfer
    }
    sink.body.append(data, bytes);
    return bytes;
}

// Runs the multi loop rather than curl_easy_perform so a cancellation
// interrupts a stalled wait at once instead of after the time limit.
CURLcode Perform(const CurlLibrary& curl, CURLM* multi, CURL* easy, const std::atomic<bool>& cancelled) {
    curl.multiAddHandle(multi, easy);
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0 && !cancelled) {
        if (curl.multiPerform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running > 0) {
            curl.multiPoll(multi, nullptr, 0, 1000, nullptr);
        }
    }
    int queued = 0;
    while (CURLMsg* message = curl.multiInfoRead(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            code = message->data.result;
        }
    }
    curl.multiRemoveHandle(multi, easy);
    return code;
}

WebResult Fetch(const CurlLibrary& curl, CURLM* multi, const std::string& url, const WebRequest::Limits& limits,
                const std::atomic<bool>& cancelled) {
    WebResult result;
    CURL* easy = curl.easyInit();
    if (easy == nullptr || multi == nullptr) {
        result.error = "could not start a web request";
        if (easy != nullptr) {
            curl.easyCleanup(easy);
        }
        return result;
    }
    BodySink sink;
    sink.limit = limits.maxBodyBytes;
    char curlError[CURL_ERROR_SIZE] = {};
    curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl.easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_USERAGENT, "Herofold/" HEROFOLD_VERSION);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &sink);
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode code = Perform(curl, multi, easy, cancelled);
    curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    curl.easyCleanup(easy);

    if (code == CURLE_OK) {
        result.body = std::move(sink.body);
        result.ok = result.status >= 200 && result.status < 300;
        if (!result.ok) {
            result.error = "HTTP status " + std::to_string(result.status);
        }
    } else if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the page is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = "no complete answer within " + std::to_string(limits.timeout.count()) + " ms";
    } else {
        result.error = curlError[0] != '\0' ? curlError : curl.easyStrerror(code);
    }
    return result;
}

}  // namespace

WebResult WebRequest::Transfer::Run(const std::string& url, const Limits& limits) {
    WebResult result;
    const std::shared_ptr<const CurlLibrary> curl = CurlLibrary::Acquire(result.error);
    if (curl == nullptr) return result;
    {
        std::lock_guard guard(lock);
        library = curl.get();
        multi = curl->multiInit();
    }
    result = Fetch(*curl, multi, url, limits, cancelled);
    std::lock_guard guard(lock);
    curl->multiCleanup(multi);
    multi = nullptr;
    library = nullptr;
    return result;
}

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
        queue_.Post([transfer, refused] { transfer->Deliver(refused); });
        return transfer->state;
    }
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
        transfer_->cancelled = true;
        transfer_->Wake();
        WebResult cancelled;
        cancelled.error = "request cancelled";
        transfer_->state->Complete(std::move(cancelled));
        transfer_.reset();
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace engine
