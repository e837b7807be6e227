#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}
FILE* logFile = nullptr;
bool quietStderr = false;

void write(const char* level, std::string_view message) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    std::lock_guard lock(logMutex());
    if (!quietStderr) {
        std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(message.size()), message.data());
    }
    if (logFile) {
        std::fprintf(logFile, "%s [%s] %.*s\n", stamp, level, static_cast<int>(message.size()), message.data());
        std::fflush(logFile);
    }
}

}  // namespace

void Log::Info(std::string_view message) { write("info", message); }
void Log::Error(std::string_view message) { write("error", message); }

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(logMutex());
    if (logFile) std::fclose(logFile);
    logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(logMutex());
    quietStderr = quiet;
}

}  // namespace engine
