#pragma once
// A working game-services client that keeps everything in the player's data
// folder: the account (GameServicesAccount), leaderboard bests and achievement
// progress (ProgressStore) and cloud saved games (SavedGameStore). Requests are
// carried out at once and answered through the main-thread queue.
//
// Its sheets (drawn by the interface) read PendingSignIn() and PendingScreen()
// and answer with CompleteSignIn()/CancelSignIn() and CloseScreen().
// Failures are forced with SetFailures or the settings file (see
// GameServicesFailures.h). Main thread only.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/GameServices.h"
#include "platform/GameServicesAccount.h"
#include "platform/GameServicesFailures.h"
#include "platform/ProgressStore.h"
#include "platform/ReplyPoster.h"
#include "platform/SavedGameStore.h"

namespace platform {

class StandInGameServices : public GameServices {
public:
    StandInGameServices(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue,
                        GameServicesConfig config);

    void Configure(const GameServicesOptions& options) override;
    void SignInSilently(SignInCallback done) override;
    void SignInInteractively(SignInCallback done) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return authenticated_; }
    std::string PlayerId() const override { return account_.PlayerId(); }
    std::string PlayerName() const override { return account_.PlayerName(); }

    void ReportScore(const std::string& leaderboardId, int64_t score, StatusCallback done) override;
    void UnlockAchievement(const std::string& achievementId, StatusCallback done) override;
    void IncrementAchievement(const std::string& achievementId, int steps, StatusCallback done) override;
    void LoadLeaderboards(LeaderboardsCallback done) override;
    void LoadAchievements(AchievementsCallback done) override;
    void ShowLeaderboardsUI(const std::string& leaderboardId) override;
    void ShowAchievementsUI() override;

    void OpenSavedGame(const std::string& name, ConflictPolicy policy, SavedGameCallback done) override;
    void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::vector<uint8_t> content,
                         SavedGameCallback done) override;
    void ReadSavedGame(const SavedGame& game, ReadCallback done) override;

    // The sign-in sheet.
    std::optional<SignInRequest> PendingSignIn() const;
    void CompleteSignIn();
    void CancelSignIn();

    // The leaderboard and achievement screens.
    const std::optional<ScreenRequest>& PendingScreen() const { return pendingScreen_; }
    void CloseScreen() { pendingScreen_.reset(); }

    const GameServicesFailures& Failures() const { return failures_; }
    void SetFailures(const GameServicesFailures& failures) { failures_ = failures; }

private:
    // AuthenticationError when signed out, else the forced status.
    RequestStatus Admit(RequestStatus forced, const char* request) const;
    void AnswerSignIn(std::vector<SignInCallback> waiting, SignInStatus status);
    void AnswerStatus(StatusCallback done, RequestStatus status, const char* request);
    void Trace(const char* request, std::string_view status) const;

    GameServicesConfig config_;
    GameServicesAccount account_;
    ProgressStore progress_;
    SavedGameStore savedGames_;
    GameServicesFailures failures_;
    GameServicesOptions options_;
    bool authenticated_ = false;
    std::vector<SignInCallback> waitingForSignIn_;
    std::optional<ScreenRequest> pendingScreen_;
    ReplyPoster replies_;
};

}  // namespace platform
