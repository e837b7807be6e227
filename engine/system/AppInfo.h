#pragma once
// The running app's version, identifier and platform name.
#include <string_view>

namespace engine {

class AppInfo {
public:
    static std::string_view Version();     // e.g. "0.1.0"
    static std::string_view Identifier();  // e.g. "com.herofold.game"
    static std::string_view Platform();    // e.g. "Linux", "Android"
};

}  // namespace engine
