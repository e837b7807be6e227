#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"

namespace engine {

struct WebRequest::Transfer {
    Transfer() : multi(curl_multi_init()) {}
    ~Transfer() { curl_multi_cleanup(multi); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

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
    // Owned here rather than by the worker so Cancel can wake its wait.
    CURLM* multi;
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

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Runs the multi loop rather than curl_easy_perform so a cancellation
// interrupts a stalled wait at once instead of after the time limit.
CURLcode Perform(CURLM* multi, CURL* easy, const std::atomic<bool>& cancelled) {
    curl_multi_add_handle(multi, easy);
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0 && !cancelled) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running > 0) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            code = message->data.result;
        }
    }
    curl_multi_remove_handle(multi, easy);
    return code;
}

WebResult Fetch(CURLM* multi, const std::string& url, const WebRequest::Limits& limits,
                const std::atomic<bool>& cancelled) {
    WebResult result;
    CURL* easy = curl_easy_init();
    if (easy == nullptr || multi == nullptr) {
        result.error = "could not start a web request";
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        return result;
    }
    BodySink sink;
    sink.limit = limits.maxBodyBytes;
    char curlError[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Herofold/" HEROFOLD_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode code = Perform(multi, easy, cancelled);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(easy);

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
        result.error = curlError[0] != '\0' ? curlError : curl_easy_strerror(code);
    }
    return result;
}

}  // namespace

WebRequest::WebRequest(MainThreadQueue& queue) : WebRequest(queue, Limits{}) {}

WebRequest::WebRequest(MainThreadQueue& queue, Limits limits) : queue_(queue), limits_(limits) {}

WebRequest::~WebRequest() { Cancel(); }

std::shared_ptr<const WebRequestState> WebRequest::Get(const std::string& url, Callback onDone) {
    Cancel();
    InitCurlOnce();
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
        WebResult result = Fetch(transfer->multi, url, limits, transfer->cancelled);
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
        if (transfer_->multi != nullptr) {
            curl_multi_wakeup(transfer_->multi);
        }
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
