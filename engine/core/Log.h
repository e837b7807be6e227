#pragma once
// The log: information and error lines to standard error and, once a data
// folder is known, to "herofold.log" in it. Safe to call from any thread.
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);
    // Also write to this file (appending); an empty path stops file logging.
    static void SetFile(const std::string& path);
    // Tests silence the standard-error copy; the file copy still gets every line.
    static void SetQuiet(bool quiet);
};

}  // namespace engine
