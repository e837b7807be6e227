#pragma once
// The game-services client as the game sees it: sign-in, leaderboards and
// achievements with their screens, and cloud saved games opened by name. The
// stand-in (StandInGameServices) and a phone's real client both implement it.
// Every callback may be empty, and every callback reaches the game later on
// the main thread, never from inside the request call.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/GameServicesTypes.h"
#include "platform/RequestStatus.h"
#include "platform/SavedGame.h"
#include "platform/SignInStatus.h"

namespace platform {

class GameServices {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using StatusCallback = std::function<void(RequestStatus)>;
    using SavedGameCallback = std::function<void(RequestStatus, const SavedGame&)>;
    using ReadCallback = std::function<void(RequestStatus, const std::vector<uint8_t>&)>;
    using LeaderboardsCallback = std::function<void(RequestStatus, const std::vector<LeaderboardEntry>&)>;
    using AchievementsCallback = std::function<void(RequestStatus, const std::vector<AchievementEntry>&)>;

    virtual ~GameServices() = default;

    // Set-up before signing in; may be repeated.
    virtual void Configure(const GameServicesOptions& options) = 0;

    // Without any sheet; UiSignInRequired when no earlier sign-in is remembered.
    virtual void SignInSilently(SignInCallback done) = 0;
    // Shows the sign-in sheet unless already signed in.
    virtual void SignInInteractively(SignInCallback done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    // Empty until the first sign-in.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;

    virtual void ReportScore(const std::string& leaderboardId, int64_t score, StatusCallback done) = 0;
    virtual void UnlockAchievement(const std::string& achievementId, StatusCallback done) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, StatusCallback done) = 0;
    virtual void LoadLeaderboards(LeaderboardsCallback done) = 0;
    virtual void LoadAchievements(AchievementsCallback done) = 0;
    // The services' own screens; an empty id shows every leaderboard.
    virtual void ShowLeaderboardsUI(const std::string& leaderboardId) = 0;
    virtual void ShowAchievementsUI() = 0;

    // Opens the slot, creating an empty one when it was never saved.
    virtual void OpenSavedGame(const std::string& name, ConflictPolicy policy, SavedGameCallback done) = 0;
    // Closes the saved game; the callback gets its new metadata.
    virtual void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                 std::vector<uint8_t> content, SavedGameCallback done) = 0;
    // The content as it was when the saved game was opened.
    virtual void ReadSavedGame(const SavedGame& game, ReadCallback done) = 0;
};

}  // namespace platform
