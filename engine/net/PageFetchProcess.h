#pragma once
// One page fetched by a short-lived child process of the game's own program (PageFetchChild), so
// that curl and its TLS stack never map into the game: OpenSSL and p11-kit, once opened, stay
// resident until the process ends, and the game makes one request a session. The child is started
// with posix_spawn (no fork of the threaded game, no shell), gets the address as an argument and
// hands back its answer through a pipe.
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace engine {

class PageFetchProcess {
public:
    // The running program itself, even when its file was replaced since it started.
    static constexpr const char* PROGRAM = "/proc/self/exe";

    // Blocks the calling thread until the child's answer, the time limit, a record over the size
    // limit or `cancelFd` turning readable; the child is ended and reaped before this returns.
    // `program` is another only in the tests, to provoke a child that fails.
    static WebResult Run(const std::string& url, const WebRequest::Limits& limits, int cancelFd,
                         const char* program = PROGRAM);
};

}  // namespace engine
