#pragma once
// A cloud saved game as the game services hand it out: an open handle with the
// slot's metadata, the update a commit carries, and how an open settles two
// versions saved from different places.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class ConflictPolicy {
    MostRecentlySaved,
    LongestPlaytime,
};

struct SavedGame {
    uint64_t handle = 0;  // 0 when nothing is open (a failed open, or after a commit)
    std::string name;
    std::string description;
    std::chrono::milliseconds playedTime{0};
    std::chrono::system_clock::time_point lastModified{};  // the epoch for a slot never committed

    bool IsOpen() const { return handle != 0; }
};

// Fields left empty keep their stored values.
struct SavedGameUpdate {
    std::optional<std::string> description{};
    std::optional<std::chrono::milliseconds> playedTime{};
};

}  // namespace platform
