#include "engine/net/PageFetchChild.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/net/CurlPageFetch.h"
#include "engine/net/WebResultRecord.h"

namespace engine {
namespace {

constexpr int ARGUMENT_COUNT = 6;  // the program, ARGUMENT, the address, the three limits

std::optional<unsigned long> ParseNumber(std::string_view text) {
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number > LONG_MAX) return std::nullopt;
    return number;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::vector<std::string> PageFetchChild::Arguments(const std::string& url, const WebRequest::Limits& limits) {
    return {ARGUMENT, url, std::to_string(limits.timeout.count()), std::to_string(limits.maxBodyBytes),
            std::to_string(limits.maxRedirects)};
}

bool PageFetchChild::IsAsked(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], ARGUMENT) == 0; }

int PageFetchChild::Run(int argc, char** argv) {
    // Ends with the game's worker that started it, should the game die without stopping it; were
    // the game gone already, curl's own time limit still ends it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A game that stopped listening makes the write below fail instead of killing this process.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != ARGUMENT_COUNT) return 2;
    const auto timeoutMs = ParseNumber(argv[3]);
    const auto maxBodyBytes = ParseNumber(argv[4]);
    const auto maxRedirects = ParseNumber(argv[5]);
    if (!timeoutMs || !maxBodyBytes || !maxRedirects) return 2;
    WebRequest::Limits limits;
    limits.timeout = std::chrono::milliseconds(*timeoutMs);
    limits.maxBodyBytes = *maxBodyBytes;
    limits.maxRedirects = static_cast<long>(*maxRedirects);

    const WebResult result = CurlPageFetch::Get(argv[2], limits);
    const bool written = WriteAll(STDOUT_FILENO, WebResultRecord::Encode(result));
    close(STDOUT_FILENO);  // the game has the whole answer now, without waiting for this process to end
    return written ? 0 : 1;
}

}  // namespace engine
