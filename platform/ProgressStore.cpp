/*
 * Holds best scores and achievement progress in two maps keyed by id, filled from the file once at
 * construction. Each change checks the id against the configuration, updates its map and then
 * saves the whole record; if the save fails, the old value is put back so that memory does not run
 * ahead of the file. The lists are built from the configuration, with the maps supplying what has
 * been stored.
 */
#include "platform/ProgressStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/JsonNumbers.h"

namespace platform {

ProgressStore::ProgressStore(const std::filesystem::path& dataFolder,
                             std::vector<LeaderboardConfig> leaderboards,
                             std::vector<AchievementConfig> achievements)
    : file_(dataFolder / FILE_NAME),
      leaderboards_(std::move(leaderboards)),
      achievements_(std::move(achievements)) {
    Load();
}

RequestStatus ProgressStore::ReportScore(const std::string& leaderboardId, int64_t score) {
    if (!IsLeaderboard(leaderboardId)) return RequestStatus::BadInputError;
    const auto stored = bestScores_.find(leaderboardId);
    // A score that does not beat the best still counts as success: with 500 stored, 500 or 300
    // returns without writing, and 700 goes on to replace it.
    if (stored != bestScores_.end() && stored->second >= score) return RequestStatus::Success;
    // The undo must tell a first score from an improved one: with no previous value the entry is
    // erased, so the board shows no score instead of 0.
    const std::optional<int64_t> previous =
        stored == bestScores_.end() ? std::nullopt : std::optional<int64_t>(stored->second);
    bestScores_[leaderboardId] = score;
    if (Save()) return RequestStatus::Success;
    if (previous) {
        bestScores_[leaderboardId] = *previous;
    } else {
        bestScores_.erase(leaderboardId);
    }
    return RequestStatus::InternalError;
}

RequestStatus ProgressStore::Unlock(const std::string& achievementId) {
    const AchievementConfig* achievement = FindAchievement(achievementId);
    if (!achievement) return RequestStatus::BadInputError;
    // Adds a locked entry with 0 steps if there was none. The reference stays valid through Save,
    // which only reads the map.
    Progress& progress = progress_[achievementId];
    if (progress.unlocked) return RequestStatus::Success;
    const Progress previous = progress;
    // An incremental achievement jumps to its full step count; one with a total of 0 stores 0
    // steps.
    progress = {achievement->totalSteps, true};
    if (Save()) return RequestStatus::Success;
    progress = previous;
    return RequestStatus::InternalError;
}

RequestStatus ProgressStore::Increment(const std::string& achievementId, int steps) {
    const AchievementConfig* achievement = FindAchievement(achievementId);
    if (!achievement || achievement->totalSteps <= 0 || steps <= 0) return RequestStatus::BadInputError;
    Progress& progress = progress_[achievementId];
    if (progress.unlocked) return RequestStatus::Success;
    const Progress previous = progress;
    // Only the steps still missing are added, so a large count stops at the total: at 8 of 10,
    // reporting 5 adds min(5, 2) = 2, which gives 10 and unlocks.
    progress.steps = progress.steps + std::min(steps, achievement->totalSteps - progress.steps);
    progress.unlocked = progress.steps >= achievement->totalSteps;
    if (Save()) return RequestStatus::Success;
    progress = previous;
    return RequestStatus::InternalError;
}

std::vector<LeaderboardEntry> ProgressStore::Leaderboards() const {
    std::vector<LeaderboardEntry> entries;
    for (const auto& board : leaderboards_) {
        LeaderboardEntry entry{board.id, board.title, std::nullopt};
        if (const auto best = bestScores_.find(board.id); best != bestScores_.end()) entry.bestScore = best->second;
        entries.push_back(entry);
    }
    return entries;
}

std::vector<AchievementEntry> ProgressStore::Achievements() const {
    std::vector<AchievementEntry> entries;
    // Going through the configuration keeps its order and leaves out stored ids that are not
    // configured, though Save still writes those back.
    for (const auto& achievement : achievements_) {
        AchievementEntry entry{achievement.id, achievement.title, false, 0, achievement.totalSteps};
        if (const auto found = progress_.find(achievement.id); found != progress_.end()) {
            entry.unlocked = found->second.unlocked;
            entry.currentSteps = found->second.steps;
        }
        entries.push_back(entry);
    }
    return entries;
}

void ProgressStore::Load() {
    const auto document = file_.Load();
    if (!document) return;
    try {
        // Filled on the side and moved in together, so one malformed entry rejects the whole file
        // and leaves both maps empty, not half loaded.
        std::map<std::string, int64_t> bestScores;
        std::map<std::string, Progress> progress;
        for (const auto& [id, score] : document->at("leaderboards").items()) {
            bestScores[id] = WholeNumber<int64_t>(score);
        }
        for (const auto& [id, entry] : document->at("achievements").items()) {
            progress[id] = {WholeNumberAt<int>(entry, "steps"), entry.at("unlocked").get<bool>()};
        }
        bestScores_ = std::move(bestScores);
        progress_ = std::move(progress);
    } catch (const nlohmann::json::exception&) {
        file_.SetAside("is not a progress record");
    }
}

const AchievementConfig* ProgressStore::FindAchievement(const std::string& id) const {
    const auto found = std::find_if(achievements_.begin(), achievements_.end(),
                                    [&](const AchievementConfig& a) { return a.id == id; });
    // Points into achievements_, which does not change after construction.
    return found == achievements_.end() ? nullptr : &*found;
}

bool ProgressStore::IsLeaderboard(const std::string& id) const {
    return std::any_of(leaderboards_.begin(), leaderboards_.end(),
                       [&](const LeaderboardConfig& board) { return board.id == id; });
}

bool ProgressStore::Save() const {
    // An explicit object is written as {} when there are no scores; a default json value would be
    // written as null.
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, score] : bestScores_) boards[id] = score;
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, entry] : progress_) {
        achievements[id] = {{"steps", entry.steps}, {"unlocked", entry.unlocked}};
    }
    return file_.Save({{"leaderboards", boards}, {"achievements", achievements}});
}

}  // namespace platform
