#pragma once
// The log: information and error lines to standard error and, once a data
// folder is known, to "herofold.log" in it. Safe to call from any thread.
// A line is cut to MAX_LINE_BYTES (a damaged save of megabytes must not become
// one line of megabytes), and the file starts anew past MAX_FILE_BYTES, the
// older one kept beside it as "herofold.log.1".
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 2000;
    static constexpr long MAX_FILE_BYTES = 1'000'000;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    // text itself when it fits in maxBytes, else its start and its length: for a value in a message.
    static std::string Bounded(std::string_view text, std::size_t maxBytes);
    // Also write to this file (appending); an empty path stops file logging.
    static void SetFile(const std::string& path);
    // Tests silence the standard-error copy; the file copy still gets every line.
    static void SetQuiet(bool quiet);
};

}  // namespace engine
