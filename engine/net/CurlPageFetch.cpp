/*
 * Fetches one page with libcurl while the caller waits. Get configures an easy handle, lets
 * easyPerform push the body piece by piece through AppendBody into a BodySink on Get's own stack,
 * then turns curl's code, the HTTP status and the sink's overflow flag into a WebResult.
 */
#include "engine/net/CurlPageFetch.h"

#include "engine/core/BuildInfo.h"
#include "engine/net/CurlLibrary.h"

namespace engine {
namespace {

struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool overflowed = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit: with a limit of 10 and 8
    // bytes held, a piece of 2 fits and a piece of 3 is refused.
    if (sink.body.size() + bytes > sink.limit) {
        sink.overflowed = true;
        return 0;  // makes libcurl abort the transfer
    }
    sink.body.append(data, bytes);
    return bytes;
}

}  // namespace

WebResult CurlPageFetch::Get(const std::string& url, const WebRequest::Limits& limits) {
    WebResult result;
    const std::unique_ptr<const CurlLibrary> curl = CurlLibrary::Load(result.error);
    if (curl == nullptr) return result;
    CURL* easy = curl->easyInit();
    if (easy == nullptr) {
        result.error = "could not start a web request";
        return result;
    }
    BodySink sink;
    sink.limit = limits.maxBodyBytes;
    char curlError[CURL_ERROR_SIZE] = {};
    curl->easySetopt(easy, CURLOPT_URL, url.c_str());
    curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so they need the same restriction: a page cannot send the fetch on
    // to a file address.
    curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easySetopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl->easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl->easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Ends a transfer whose announced size is too large; AppendBody counts what really arrives,
    // for answers that announce none.
    curl->easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl->easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(easy, CURLOPT_USERAGENT, "Herofold/" HEROFOLD_VERSION);
    curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl->easySetopt(easy, CURLOPT_WRITEDATA, &sink);
    curl->easySetopt(easy, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode code = curl->easyPerform(easy);
    curl->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    curl->easyCleanup(easy);

    if (code == CURLE_OK) {
        result.body = std::move(sink.body);
        // An answer such as 404 is a completed transfer for curl: it keeps its body and status but
        // is not ok.
        result.ok = result.status >= 200 && result.status < 300;
        if (!result.ok) result.error = "HTTP status " + std::to_string(result.status);
    } else if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
        // AppendBody's abort comes back from curl as a write error, so the flag is what tells it
        // from other failures.
        result.error = WebResult::TooLargeError(limits.maxBodyBytes);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = WebResult::TimedOutError(limits.timeout);
    } else {
        result.error = curlError[0] != '\0' ? curlError : curl->easyStrerror(code);
    }
    return result;
}

}  // namespace engine
