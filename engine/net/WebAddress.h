#pragma once
// The check that an address is a plain web page (http or https) before the
// game fetches it or hands it to the system: other schemes reach local files
// or other apps.
#include <string_view>

namespace engine {

class WebAddress {
public:
    // True for "http://host..." or "https://host..." (scheme in any case) with
    // a host and no blanks or control characters.
    static bool IsHttp(std::string_view url);
};

}  // namespace engine
