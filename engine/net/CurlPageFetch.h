#pragma once
// One bounded GET with libcurl in the calling process, which it blocks until the answer, the time
// limit or the size limit. Run only by the page fetch's own process (PageFetchChild): the game's
// process never loads curl.
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace engine {

class CurlPageFetch {
public:
    static WebResult Get(const std::string& url, const WebRequest::Limits& limits);
};

}  // namespace engine
