/*
 * Writes each message as one bounded line to stderr, unless quiet, and to a log file if one is
 * set. One mutex guards the file, its size and the quiet flag, so lines from several threads do
 * not mix.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
FILE* logFile = nullptr;
std::string logPath;
long logBytes = 0;
bool quietStderr = false;

// The file is opened for appending and its size learnt, so that rotation counts from there.
void OpenLogFile() {
    logFile = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "a");
    logBytes = logFile ? std::ftell(logFile) : 0;
}

// The full file becomes "<name>.1" (one older file is kept) and a new one starts.
void RotateLogFile() {
    // Runs with the lock held, so it must not log anything itself: the mutex is not recursive.
    std::fclose(logFile);
    std::error_code ignored;
    // If the rename fails, append mode simply continues the same file.
    std::filesystem::rename(logPath, logPath + ".1", ignored);
    OpenLogFile();
}

void Write(const char* level, std::string_view message) {
    const std::string line = Log::Bounded(message, Log::MAX_LINE_BYTES);
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    std::lock_guard lock(LogMutex());
    if (!quietStderr) std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
    if (logFile) {
        const int written = std::fprintf(logFile, "%s [%s] %s\n", stamp, level, line.c_str());
        // Flushed line by line, so the last messages survive a crash of the process.
        std::fflush(logFile);
        if (written > 0) logBytes += written;
        // Checked after writing, so a line is never split between two files.
        if (logBytes >= Log::MAX_FILE_BYTES) RotateLogFile();
    }
}

}  // namespace

void Log::Info(std::string_view message) { Write("info", message); }
void Log::Error(std::string_view message) { Write("error", message); }

std::string Log::Bounded(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // This is the first byte left out. With a limit of 2, "aé" (3 bytes) would be cut inside the
    // é, so the cut moves back to 1. The note added below comes on top of the limit.
    std::size_t cut = maxBytes;
    // Never in the middle of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes in all)";
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(LogMutex());
    if (logFile) std::fclose(logFile);
    // An empty path ends logging to a file.
    logPath = path;
    OpenLogFile();
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(LogMutex());
    quietStderr = quiet;
}

}  // namespace engine
