#pragma once
// Collects what the log says while it lives (the standard-error copy is silenced), for tests that
// check that a problem is reported.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture()
        : path_(std::filesystem::temp_directory_path() /
                ("herofold-log-" + std::to_string(getpid()) + "-" + std::to_string(++count_) + ".log")) {
        engine::Log::SetQuiet(true);
        engine::Log::SetFile(path_.string());
    }
    ~LogCapture() {
        engine::Log::SetFile({});
        engine::Log::SetQuiet(false);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const {
        std::ifstream file(path_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    static inline int count_ = 0;
    std::filesystem::path path_;
};
