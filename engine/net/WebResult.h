#pragma once
// What a web GET ended with: the page text on success, otherwise why it failed.
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

struct WebResult {
    bool ok = false;
    long status = 0;  // last HTTP status received; 0 when no answer arrived
    std::string body;
    std::string error;  // empty on success

    // Failures found both by the transfer and by the game watching it, worded once.
    static std::string TooLargeError(std::size_t maxBodyBytes) {
        return "the page is larger than " + std::to_string(maxBodyBytes) + " bytes";
    }
    static std::string TimedOutError(std::chrono::milliseconds timeout) {
        return "no complete answer within " + std::to_string(timeout.count()) + " ms";
    }
};

}  // namespace engine
