#pragma once
// The configuration of the game services (console ids of the boards and
// achievements, which are the game's to give) and the records their lists and
// sheets show.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct LeaderboardConfig {
    std::string id;
    std::string title;
};

struct AchievementConfig {
    std::string id;
    std::string title;
    int totalSteps = 0;  // 0: unlocked in one go; more: incremental
};

struct GameServicesConfig {
    std::vector<LeaderboardConfig> leaderboards;  // higher scores are better on every board
    std::vector<AchievementConfig> achievements;
    std::string playerName = "Player";  // the name of the device's account at its first sign-in
};

// What the game sets up before signing in.
struct GameServicesOptions {
    bool enableSavedGames = false;
    bool debugLogging = false;
};

struct LeaderboardEntry {
    std::string id;
    std::string title;
    std::optional<int64_t> bestScore;  // nothing until a score is reported
};

struct AchievementEntry {
    std::string id;
    std::string title;
    bool unlocked = false;
    int currentSteps = 0;
    int totalSteps = 0;
};

// What the sign-in sheet shows while an interactive sign-in waits.
struct SignInRequest {
    std::string playerName;
};

// A services screen the game asked for, waiting for its sheet.
struct ScreenRequest {
    enum class Kind { Leaderboards, Leaderboard, Achievements };
    Kind kind = Kind::Leaderboards;
    std::string leaderboardId;  // for Kind::Leaderboard
};

}  // namespace platform
