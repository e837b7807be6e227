/*
 * Plays the game services locally on top of an account, a progress store and a saved-game store.
 * Data requests pass Admit first, act on their store at once and post only the callback, so the
 * work is done before the caller hears of it. Signing in is the exception: authenticated_ turns
 * true inside the posted answer, and requests made before that are refused. Sign-in sheets and
 * screens are not drawn here but kept as pending state for others to read.
 */
#include "platform/StandInGameServices.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

// account_ and progress_ read config_, not the parameter it was moved from, so config_ must be
// declared ahead of them in the class.
StandInGameServices::StandInGameServices(const std::filesystem::path& dataFolder,
                                         engine::MainThreadQueue& queue, GameServicesConfig config)
    : config_(std::move(config)),
      account_(dataFolder, config_.playerName),
      progress_(dataFolder, config_.leaderboards, config_.achievements),
      savedGames_(dataFolder),
      failures_(GameServicesFailures::FromSettings(dataFolder)),
      replies_(queue) {}

void StandInGameServices::Configure(const GameServicesOptions& options) { options_ = options; }

// Being signed in already beats a forced failure, and a forced failure beats a missing account:
// with networkError forced and nobody remembered, the answer is networkError. No sheet is ever put
// up from here.
void StandInGameServices::SignInSilently(SignInCallback done) {
    SignInStatus status = failures_.signIn;
    if (authenticated_) {
        status = SignInStatus::Success;
    } else if (status == SignInStatus::Success && !account_.RemembersSignIn()) {
        status = SignInStatus::UiSignInRequired;
    }
    AnswerSignIn({std::move(done)}, status);
}

void StandInGameServices::SignInInteractively(SignInCallback done) {
    if (authenticated_ || failures_.signIn != SignInStatus::Success) {
        AnswerSignIn({std::move(done)}, authenticated_ ? SignInStatus::Success : failures_.signIn);
        return;
    }
    // A second request while the sheet is up waits for the same answer.
    waitingForSignIn_.push_back(std::move(done));
}

std::optional<SignInRequest> StandInGameServices::PendingSignIn() const {
    if (waitingForSignIn_.empty()) return std::nullopt;
    return SignInRequest{account_.PlayerName()};
}

void StandInGameServices::CompleteSignIn() {
    if (waitingForSignIn_.empty()) return;
    // The exchange empties the list before the answer is posted, so the sheet is down at once and
    // a second tap finds nothing to answer.
    AnswerSignIn(std::exchange(waitingForSignIn_, {}), SignInStatus::Success);
}

void StandInGameServices::CancelSignIn() {
    if (waitingForSignIn_.empty()) return;
    AnswerSignIn(std::exchange(waitingForSignIn_, {}), SignInStatus::Canceled);
}

void StandInGameServices::SignOut() {
    authenticated_ = false;
    account_.SignedOut();
    // Handles from before the sign-out answer BadInputError even after a new sign-in, so saved
    // games must be opened again.
    savedGames_.CloseAll();
    pendingScreen_.reset();
    Trace("sign-out", "success");
}

// progress_ is touched only when Admit lets the request through, so a forced failure leaves the
// stored score as it was. The two achievement calls below work the same way.
void StandInGameServices::ReportScore(const std::string& leaderboardId, int64_t score, StatusCallback done) {
    RequestStatus status = Admit(failures_.report, "score report");
    if (status == RequestStatus::Success) status = progress_.ReportScore(leaderboardId, score);
    AnswerStatus(std::move(done), status, "score report");
}

void StandInGameServices::UnlockAchievement(const std::string& achievementId, StatusCallback done) {
    RequestStatus status = Admit(failures_.report, "achievement unlock");
    if (status == RequestStatus::Success) status = progress_.Unlock(achievementId);
    AnswerStatus(std::move(done), status, "achievement unlock");
}

void StandInGameServices::IncrementAchievement(const std::string& achievementId, int steps,
                                               StatusCallback done) {
    RequestStatus status = Admit(failures_.report, "achievement increment");
    // steps is not checked here; whatever status progress_ gives is passed on.
    if (status == RequestStatus::Success) status = progress_.Increment(achievementId, steps);
    AnswerStatus(std::move(done), status, "achievement increment");
}

void StandInGameServices::LoadLeaderboards(LeaderboardsCallback done) {
    const RequestStatus status = Admit(failures_.load, "leaderboard list");
    // The list is taken now, not when the callback runs, so a score reported in between does not
    // appear in it. A refused request delivers an empty list.
    auto entries = status == RequestStatus::Success ? progress_.Leaderboards() : std::vector<LeaderboardEntry>{};
    Trace("leaderboard list", ToString(status));
    replies_.Post([done = std::move(done), status, entries = std::move(entries)] {
        if (done) done(status, entries);
    });
}

void StandInGameServices::LoadAchievements(AchievementsCallback done) {
    const RequestStatus status = Admit(failures_.load, "achievement list");
    auto entries = status == RequestStatus::Success ? progress_.Achievements() : std::vector<AchievementEntry>{};
    Trace("achievement list", ToString(status));
    replies_.Post([done = std::move(done), status, entries = std::move(entries)] {
        if (done) done(status, entries);
    });
}

void StandInGameServices::ShowLeaderboardsUI(const std::string& leaderboardId) {
    if (!authenticated_) {
        engine::Log::Info("game services: leaderboards not shown, the player is not signed in");
        return;
    }
    const auto& boards = config_.leaderboards;
    // An empty id asks for all leaderboards. An unknown one is logged and leaves any screen
    // already pending in place.
    if (!leaderboardId.empty() && std::none_of(boards.begin(), boards.end(), [&](const LeaderboardConfig& b) {
            return b.id == leaderboardId;
        })) {
        engine::Log::Error("game services: no leaderboard with the id \"" + leaderboardId + "\"");
        return;
    }
    using Kind = ScreenRequest::Kind;
    // One screen can be pending; a new request replaces it.
    pendingScreen_ = ScreenRequest{leaderboardId.empty() ? Kind::Leaderboards : Kind::Leaderboard, leaderboardId};
}

void StandInGameServices::ShowAchievementsUI() {
    if (!authenticated_) {
        engine::Log::Info("game services: achievements not shown, the player is not signed in");
        return;
    }
    pendingScreen_ = ScreenRequest{ScreenRequest::Kind::Achievements, {}};
}

void StandInGameServices::OpenSavedGame(const std::string& name, ConflictPolicy policy, SavedGameCallback done) {
    RequestStatus status = Admit(failures_.open, "saved-game open");
    // Checked after Admit, so a player who is not signed in gets AuthenticationError even when
    // saved games are disabled.
    if (status == RequestStatus::Success && !options_.enableSavedGames) {
        engine::Log::Error("game services: saved games were not enabled in Configure");
        status = RequestStatus::InternalError;
    }
    // Stays at its defaults on failure, so the callback gets a game whose IsOpen is false.
    SavedGame opened;
    if (status == RequestStatus::Success) status = savedGames_.Open(name, policy, opened);
    Trace("saved-game open", ToString(status));
    replies_.Post([done = std::move(done), status, opened] {
        if (done) done(status, opened);
    });
}

void StandInGameServices::CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                          std::vector<uint8_t> content, SavedGameCallback done) {
    RequestStatus status = Admit(failures_.commit, "saved-game commit");
    // Its handle is 0 after a success as well as after a failure, so callers must judge by the
    // status and not by IsOpen. A forced failure never reaches the store, which leaves the game's
    // handle open for another try.
    SavedGame committed;
    if (status == RequestStatus::Success) status = savedGames_.Commit(game, update, std::move(content), committed);
    Trace("saved-game commit", ToString(status));
    replies_.Post([done = std::move(done), status, committed] {
        if (done) done(status, committed);
    });
}

void StandInGameServices::ReadSavedGame(const SavedGame& game, ReadCallback done) {
    RequestStatus status = Admit(failures_.read, "saved-game read");
    std::vector<uint8_t> content;
    // Gives the content as it was when the handle was opened, even if another handle has committed
    // since.
    if (status == RequestStatus::Success) status = savedGames_.Read(game, content);
    Trace("saved-game read", ToString(status));
    replies_.Post([done = std::move(done), status, content = std::move(content)] {
        if (done) done(status, content);
    });
}

// The sign-in check comes first, so forced failures show only to a signed-in player. With nothing
// forced, the returned value is Success and the caller goes on to its store.
RequestStatus StandInGameServices::Admit(RequestStatus forced, const char* request) const {
    if (!authenticated_) return RequestStatus::AuthenticationError;
    if (forced != RequestStatus::Success) {
        engine::Log::Info(std::string("game services: ") + request + " answers " +
                          std::string(ToString(forced)) + " as set in the failure settings");
    }
    return forced;
}

void StandInGameServices::AnswerSignIn(std::vector<SignInCallback> waiting, SignInStatus status) {
    Trace("sign-in", ToString(status));
    replies_.Post([this, waiting = std::move(waiting), status] {
        // The state is set before the callbacks run, so they can send requests straight away. Two
        // silent sign-ins may both be under way; the second finds authenticated_ true and does not
        // record the sign-in again.
        if (status == SignInStatus::Success && !authenticated_) {
            authenticated_ = true;
            account_.SignedIn();
        }
        // The callbacks were moved into this answer, so one that asks for another sign-in adds to
        // waitingForSignIn_ and not to the list being walked.
        for (const auto& done : waiting) {
            if (done) done(status);
        }
    });
}

void StandInGameServices::AnswerStatus(StatusCallback done, RequestStatus status, const char* request) {
    Trace(request, ToString(status));
    replies_.Post([done = std::move(done), status] {
        if (done) done(status);
    });
}

// Silent unless Configure turned debugLogging on; the lines about forced failures and refused
// screens are logged regardless.
void StandInGameServices::Trace(const char* request, std::string_view status) const {
    if (options_.debugLogging) {
        engine::Log::Info(std::string("game services: ") + request + " -> " + std::string(status));
    }
}

}  // namespace platform
