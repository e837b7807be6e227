#pragma once
// A game-services client that is signed in (or not) as a test says and records every score and
// unlock it is sent; every other request answers at once with success and nothing in it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"

namespace game {

class RecordingGameServices : public platform::GameServices {
public:
    bool authenticated = true;
    std::vector<std::pair<std::string, int64_t>> scores;
    std::vector<std::string> unlocked;

    // The scores sent to one leaderboard, in order.
    std::vector<int64_t> ScoresOf(const std::string& leaderboardId) const {
        std::vector<int64_t> sent;
        for (const auto& [id, score] : scores) {
            if (id == leaderboardId) sent.push_back(score);
        }
        return sent;
    }

    void Configure(const platform::GameServicesOptions&) override {}
    void SignInSilently(SignInCallback done) override { Answer(done); }
    void SignInInteractively(SignInCallback done) override { Answer(done); }
    void SignOut() override { authenticated = false; }
    bool IsAuthenticated() const override { return authenticated; }
    std::string PlayerId() const override { return "recording"; }
    std::string PlayerName() const override { return "Recorder"; }
    void ReportScore(const std::string& id, int64_t score, StatusCallback) override { scores.emplace_back(id, score); }
    void UnlockAchievement(const std::string& id, StatusCallback) override { unlocked.push_back(id); }
    void IncrementAchievement(const std::string&, int, StatusCallback) override {}
    void LoadLeaderboards(LeaderboardsCallback) override {}
    void LoadAchievements(AchievementsCallback) override {}
    void ShowLeaderboardsUI(const std::string&) override {}
    void ShowAchievementsUI() override {}
    void OpenSavedGame(const std::string&, platform::ConflictPolicy, SavedGameCallback) override {}
    void CommitSavedGame(const platform::SavedGame&, const platform::SavedGameUpdate&, std::vector<uint8_t>,
                         SavedGameCallback) override {}
    void ReadSavedGame(const platform::SavedGame&, ReadCallback) override {}

private:
    void Answer(const SignInCallback& done) {
        authenticated = true;
        if (done) done(platform::SignInStatus::Success);
    }
};

}  // namespace game
