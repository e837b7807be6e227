#pragma once
// The player's best score on each leaderboard and progress on each
// achievement, kept in "game-services-progress.json". Only the configured
// boards and achievements are known; a change that cannot be stored is undone
// and reported as an internal error.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/GameServicesTypes.h"
#include "platform/JsonFile.h"
#include "platform/RequestStatus.h"

namespace platform {

class ProgressStore {
public:
    static constexpr const char* FILE_NAME = "game-services-progress.json";

    ProgressStore(const std::filesystem::path& dataFolder, std::vector<LeaderboardConfig> leaderboards,
                  std::vector<AchievementConfig> achievements);

    // Keeps the higher of the stored best and score.
    RequestStatus ReportScore(const std::string& leaderboardId, int64_t score);
    RequestStatus Unlock(const std::string& achievementId);
    // Incremental achievements only; unlocks when the steps reach the total.
    RequestStatus Increment(const std::string& achievementId, int steps);

    std::vector<LeaderboardEntry> Leaderboards() const;
    std::vector<AchievementEntry> Achievements() const;

private:
    struct Progress {
        int steps = 0;
        bool unlocked = false;
    };

    void Load();
    const AchievementConfig* FindAchievement(const std::string& id) const;
    bool IsLeaderboard(const std::string& id) const;
    bool Save() const;

    JsonFile file_;
    std::vector<LeaderboardConfig> leaderboards_;
    std::vector<AchievementConfig> achievements_;
    std::map<std::string, int64_t> bestScores_;
    std::map<std::string, Progress> progress_;
};

}  // namespace platform
