#pragma once
// What a web GET ended with: the page text on success, otherwise why it failed.
#include <string>

namespace engine {

struct WebResult {
    bool ok = false;
    long status = 0;  // last HTTP status received; 0 when no answer arrived
    std::string body;
    std::string error;  // empty on success
};

}  // namespace engine
