#pragma once
// The running app's version, identifier and platform name, and the folder of its program.
#include <filesystem>
#include <string_view>

namespace engine {

class AppInfo {
public:
    static std::string_view Version();     // e.g. "0.1.0"
    static std::string_view Identifier();  // e.g. "com.herofold.game"
    static std::string_view Platform();    // e.g. "Linux", "Android"
    // The folder that holds the running program (the current folder when the system cannot say),
    // so that files shipped beside it are found wherever the program was moved to.
    static std::filesystem::path ExecutableFolder();
};

}  // namespace engine
