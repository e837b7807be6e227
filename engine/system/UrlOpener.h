#pragma once
// Opens a web address in the device's browser or store app.
#include <string>

namespace engine {

class UrlOpener {
public:
    // Only http and https addresses are handed on; false when refused or the
    // system could not open it.
    static bool Open(const std::string& url);
};

}  // namespace engine
