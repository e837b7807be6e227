/*
 * Exercises a local game service with sign-in, leaderboards, achievements and their screens, whose
 * account and progress are kept in files in the test's folder. Requests are answered through the
 * shared queue and not inside the call, so the helpers make a request, run the queue and return
 * what came back. Tests of progress sign a player in first, since those calls are refused
 * otherwise. Several tests close one instance and make another on the same folder, to see what
 * survives a restart.
 */
#include "platform/StandInGameServices.h"

#include <nlohmann/json.hpp>

#include "PlatformTestFolder.h"

namespace platform::testing {
namespace {

// The order matters, because the tests index the returned lists by it: 0 is board_dps or
// ach_beginner, 1 is board_boss or ach_steps. The number after an achievement's title is its step
// total; with 0 it can be unlocked but not counted up. The last entry is the name the player gets
// on signing in.
GameServicesConfig Config() {
    return {{{"board_dps", "Damage per second"}, {"board_boss", "Boss rank"}},
            {{"ach_beginner", "Beginner", 0}, {"ach_steps", "Five steps", 5}},
            "Tester"};
}

// The request helpers run the whole queue, so they also deliver answers still waiting from earlier
// calls in the same test.
class GameServicesTest : public PlatformTestFolder {
protected:
    std::unique_ptr<StandInGameServices> Make() {
        return std::make_unique<StandInGameServices>(folder, queue, Config());
    }
    // The order is fixed: the request puts up the sheet, CompleteSignIn accepts it, and only the
    // queue run makes the player signed in. A failed ASSERT leaves this helper but not the test
    // that called it.
    void SignIn(StandInGameServices& services) {
        services.SignInInteractively(nullptr);
        services.CompleteSignIn();
        queue.RunPending();
        ASSERT_TRUE(services.IsAuthenticated());
    }
    std::optional<SignInStatus> SilentSignIn(StandInGameServices& services) {
        std::optional<SignInStatus> answer;
        services.SignInSilently([&](SignInStatus status) { answer = status; });
        queue.RunPending();
        return answer;
    }
    RequestStatus Report(StandInGameServices& services, const std::string& id, int64_t score) {
        std::optional<RequestStatus> answer;
        services.ReportScore(id, score, [&](RequestStatus status) { answer = status; });
        queue.RunPending();
        return answer.value();
    }
    std::vector<LeaderboardEntry> Boards(StandInGameServices& services) {
        std::vector<LeaderboardEntry> boards;
        // The status is dropped, so a refused request looks like an empty list here. Callers that
        // index the result need a signed-in player.
        services.LoadLeaderboards([&](RequestStatus, const std::vector<LeaderboardEntry>& e) { boards = e; });
        queue.RunPending();
        return boards;
    }
    std::vector<AchievementEntry> Achievements(StandInGameServices& services) {
        std::vector<AchievementEntry> achievements;
        services.LoadAchievements([&](RequestStatus, const std::vector<AchievementEntry>& e) { achievements = e; });
        queue.RunPending();
        return achievements;
    }
};

TEST_F(GameServicesTest, InteractiveSignInWaitsForTheSheetAndAnswersOnlyThroughTheQueue) {
    auto services = Make();
    std::vector<SignInStatus> answers;
    services->SignInInteractively([&](SignInStatus status) { answers.push_back(status); });
    ASSERT_TRUE(services->PendingSignIn().has_value());
    EXPECT_EQ(services->PendingSignIn()->playerName, "Tester");
    // A second request while the sheet is up shares its answer.
    services->SignInInteractively([&](SignInStatus status) { answers.push_back(status); });
    queue.RunPending();
    EXPECT_TRUE(answers.empty());

    // Accepting closes the sheet at once, but the sign-in itself takes effect together with its
    // answers, on the next queue run.
    services->CompleteSignIn();
    EXPECT_FALSE(services->PendingSignIn().has_value());
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(services->IsAuthenticated());
    queue.RunPending();
    EXPECT_EQ(answers, (std::vector{SignInStatus::Success, SignInStatus::Success}));
    EXPECT_TRUE(services->IsAuthenticated());
    EXPECT_FALSE(services->PlayerId().empty());
    EXPECT_EQ(services->PlayerName(), "Tester");

    // Already signed in: no sheet, still answered later.
    std::optional<SignInStatus> again;
    services->SignInInteractively([&](SignInStatus status) { again = status; });
    EXPECT_FALSE(services->PendingSignIn().has_value());
    EXPECT_FALSE(again.has_value());
    queue.RunPending();
    EXPECT_EQ(again, SignInStatus::Success);
}

TEST_F(GameServicesTest, CancelledSheetAnswersCanceled) {
    auto services = Make();
    std::optional<SignInStatus> answer;
    services->SignInInteractively([&](SignInStatus status) { answer = status; });
    services->CancelSignIn();
    queue.RunPending();
    EXPECT_EQ(answer, SignInStatus::Canceled);
    EXPECT_FALSE(services->IsAuthenticated());
    EXPECT_FALSE(services->PendingSignIn().has_value());
}

TEST_F(GameServicesTest, SilentSignInSucceedsOnlyWhileAnEarlierSignInIsRemembered) {
    std::string playerId;
    {
        auto services = Make();
        EXPECT_EQ(SilentSignIn(*services), SignInStatus::UiSignInRequired);
        EXPECT_FALSE(services->IsAuthenticated());
        SignIn(*services);
        playerId = services->PlayerId();
    }
    {
        auto services = Make();
        EXPECT_FALSE(services->IsAuthenticated());
        EXPECT_EQ(SilentSignIn(*services), SignInStatus::Success);
        EXPECT_TRUE(services->IsAuthenticated());
        EXPECT_EQ(services->PlayerId(), playerId);
        // Signing out ends the remembered sign-in, so the next instance has to go through the
        // sheet again.
        services->SignOut();
        EXPECT_FALSE(services->IsAuthenticated());
    }
    auto services = Make();
    EXPECT_EQ(SilentSignIn(*services), SignInStatus::UiSignInRequired);
    SignIn(*services);
    EXPECT_EQ(services->PlayerId(), playerId) << "the device keeps its account across sign-outs";
}

TEST_F(GameServicesTest, ForcedSignInFailuresAnswerBothKindsWithoutASheet) {
    SignIn(*Make());  // remembered, so a silent sign-in would succeed
    for (const auto forced : {SignInStatus::NetworkError, SignInStatus::InternalError, SignInStatus::Canceled,
                              SignInStatus::UiSignInRequired}) {
        auto services = Make();
        // The forced status wins over the remembered sign-in and over the sheet, so even an
        // interactive request is answered without the player being asked.
        services->SetFailures({.signIn = forced});
        EXPECT_EQ(SilentSignIn(*services), forced);
        std::optional<SignInStatus> answer;
        services->SignInInteractively([&](SignInStatus status) { answer = status; });
        EXPECT_FALSE(services->PendingSignIn().has_value());
        queue.RunPending();
        EXPECT_EQ(answer, forced) << ToString(forced);
        EXPECT_FALSE(services->IsAuthenticated());
    }
}

TEST_F(GameServicesTest, EveryProgressRequestNeedsASignedInPlayer) {
    auto services = Make();
    std::vector<RequestStatus> answers;
    const auto record = [&](RequestStatus status) { answers.push_back(status); };
    services->ReportScore("board_dps", 10, record);
    services->UnlockAchievement("ach_beginner", record);
    services->IncrementAchievement("ach_steps", 1, record);
    services->LoadLeaderboards([&](RequestStatus status, const auto&) { record(status); });
    services->LoadAchievements([&](RequestStatus status, const auto&) { record(status); });
    EXPECT_TRUE(answers.empty());
    queue.RunPending();
    // Refusals come through the queue as well, one for each of the three writes and two reads.
    EXPECT_EQ(answers, std::vector<RequestStatus>(5, RequestStatus::AuthenticationError));

    SignIn(*services);
    // The refused score of 10 was not saved up for later: the board is still empty once the player
    // has signed in.
    EXPECT_FALSE(Boards(*services)[0].bestScore.has_value());
}

TEST_F(GameServicesTest, BoardsKeepTheBestScoreAcrossInstances) {
    {
        auto services = Make();
        SignIn(*services);
        EXPECT_EQ(Report(*services, "board_dps", 500), RequestStatus::Success);
        // A score below the best is no error; the report succeeds whether or not it sets a new
        // best.
        EXPECT_EQ(Report(*services, "board_dps", 300), RequestStatus::Success);
        // A board without a score holds nothing, not 0, so a negative first score becomes the best
        // and -4 is read back below.
        EXPECT_EQ(Report(*services, "board_boss", -4), RequestStatus::Success);
        EXPECT_EQ(Report(*services, "no_such_board", 1), RequestStatus::BadInputError);
        services->ReportScore("board_dps", 900, nullptr);  // no callback wanted
        queue.RunPending();
    }
    auto services = Make();
    // Reading needs a player again in the new instance, and the silent way is enough because the
    // first instance did not sign out.
    EXPECT_EQ(SilentSignIn(*services), SignInStatus::Success);
    const auto boards = Boards(*services);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].id, "board_dps");
    EXPECT_EQ(boards[0].title, "Damage per second");
    EXPECT_EQ(boards[0].bestScore, 900);
    EXPECT_EQ(boards[1].bestScore, -4);
}

TEST_F(GameServicesTest, AchievementsUnlockAndCountStepsAcrossInstances) {
    {
        auto services = Make();
        SignIn(*services);
        std::vector<RequestStatus> answers;
        const auto record = [&](RequestStatus status) { answers.push_back(status); };
        services->IncrementAchievement("ach_steps", 2, record);
        services->IncrementAchievement("ach_beginner", 1, record);  // not incremental
        services->IncrementAchievement("ach_steps", 0, record);
        services->UnlockAchievement("no_such_achievement", record);
        queue.RunPending();
        // Only the first call is valid. The others name an achievement without steps, a count of 0
        // and an unknown id, and the 2 steps already counted must survive them.
        EXPECT_EQ(answers, (std::vector{RequestStatus::Success, RequestStatus::BadInputError,
                                        RequestStatus::BadInputError, RequestStatus::BadInputError}));
    }
    auto services = Make();
    SilentSignIn(*services);
    auto achievements = Achievements(*services);
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_FALSE(achievements[0].unlocked);
    EXPECT_EQ(achievements[1].currentSteps, 2);
    EXPECT_EQ(achievements[1].totalSteps, 5);
    EXPECT_FALSE(achievements[1].unlocked);

    // Unlocking a second time must do no harm.
    services->UnlockAchievement("ach_beginner", nullptr);
    services->UnlockAchievement("ach_beginner", nullptr);
    // The 2 stored steps and 10 more would make 12; the count is held at 5, and reaching the total
    // unlocks the achievement without a separate call.
    services->IncrementAchievement("ach_steps", 10, nullptr);
    queue.RunPending();
    achievements = Achievements(*services);
    EXPECT_TRUE(achievements[0].unlocked);
    EXPECT_TRUE(achievements[1].unlocked);
    EXPECT_EQ(achievements[1].currentSteps, 5) << "steps stop at the total";
}

TEST_F(GameServicesTest, ForcedReportAndListStatusesChangeNothing) {
    auto services = Make();
    SignIn(*services);
    for (const auto forced : {RequestStatus::TimeoutError, RequestStatus::InternalError,
                              RequestStatus::NetworkError, RequestStatus::AuthenticationError,
                              RequestStatus::BadInputError}) {
        // The report status governs scores and unlocks, the load status the lists, so this pair
        // covers the calls made below.
        services->SetFailures({.report = forced, .load = forced});
        EXPECT_EQ(Report(*services, "board_dps", 7), forced);
        std::optional<RequestStatus> unlocked;
        services->UnlockAchievement("ach_beginner", [&](RequestStatus status) { unlocked = status; });
        std::optional<RequestStatus> listed;
        // No list here can hold 99 entries, so a 0 afterwards shows that the callback ran and was
        // given an empty list.
        std::size_t listedCount = 99;
        services->LoadLeaderboards([&](RequestStatus status, const std::vector<LeaderboardEntry>& boards) {
            listed = status;
            listedCount = boards.size();
        });
        queue.RunPending();
        EXPECT_EQ(unlocked, forced);
        EXPECT_EQ(listed, forced);
        EXPECT_EQ(listedCount, 0u);
    }
    // The failures are lifted so that the lists can be read and show that no score or unlock was
    // left behind. That they can be read also shows the forced AuthenticationError did not sign
    // the player out.
    services->SetFailures({});
    EXPECT_FALSE(Boards(*services)[0].bestScore.has_value());
    EXPECT_FALSE(Achievements(*services)[0].unlocked);
}

TEST_F(GameServicesTest, ScoreThatCannotBeStoredIsAnInternalErrorAndNotKept) {
    auto services = Make();
    SignIn(*services);
    ASSERT_EQ(Report(*services, "board_dps", 5), RequestStatus::Success);
    // The score of 5 had to be stored before this line, as the progress file cannot be written
    // from here on.
    BlockFile(ProgressStore::FILE_NAME);
    EXPECT_EQ(Report(*services, "board_dps", 50), RequestStatus::InternalError);
    EXPECT_EQ(Report(*services, "board_boss", 50), RequestStatus::InternalError);
    std::optional<RequestStatus> unlocked;
    services->UnlockAchievement("ach_beginner", [&](RequestStatus status) { unlocked = status; });
    queue.RunPending();
    EXPECT_EQ(unlocked, RequestStatus::InternalError);
    const auto boards = Boards(*services);
    // A failed write must not linger in memory: 50 would beat 5, yet 5 is still the best, and the
    // boss board has no score at all.
    EXPECT_EQ(boards[0].bestScore, 5);
    EXPECT_FALSE(boards[1].bestScore.has_value());
    EXPECT_FALSE(Achievements(*services)[0].unlocked);
}

TEST_F(GameServicesTest, DamagedStoreFilesAreKeptAsideAndStartFresh) {
    {
        auto services = Make();
        SignIn(*services);
        Report(*services, "board_dps", 5);
    }
    // This text is valid JSON with a word where a score belongs, while the account text below is
    // not JSON at all; both kinds of damage must be noticed.
    WriteFile(ProgressStore::FILE_NAME, "{\"leaderboards\": {\"board_dps\": \"five\"}, \"achievements\": {}}");
    WriteFile(GameServicesAccount::FILE_NAME, "not json at all");
    auto services = Make();
    // Making the instance is enough to set both files aside; no request has been sent yet.
    EXPECT_EQ(FilesStartingWith(std::string(ProgressStore::FILE_NAME) + ".corrupt-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(std::string(GameServicesAccount::FILE_NAME) + ".corrupt-").size(), 1u);
    // The remembered sign-in was in the damaged account file, so it is lost and the sheet is
    // needed again.
    EXPECT_EQ(SilentSignIn(*services), SignInStatus::UiSignInRequired);
    SignIn(*services);
    EXPECT_FALSE(Boards(*services)[0].bestScore.has_value());
    EXPECT_EQ(Report(*services, "board_dps", 8), RequestStatus::Success);
}

TEST_F(GameServicesTest, ScreensAreShownOnlyToASignedInPlayer) {
    auto services = Make();
    services->ShowAchievementsUI();
    services->ShowLeaderboardsUI("");
    EXPECT_FALSE(services->PendingScreen().has_value());

    SignIn(*services);
    // An unknown id opens nothing, a known one opens that board, and an empty one opens the list
    // of boards.
    services->ShowLeaderboardsUI("no_such_board");
    EXPECT_FALSE(services->PendingScreen().has_value());
    services->ShowLeaderboardsUI("board_boss");
    ASSERT_TRUE(services->PendingScreen().has_value());
    EXPECT_EQ(services->PendingScreen()->kind, ScreenRequest::Kind::Leaderboard);
    EXPECT_EQ(services->PendingScreen()->leaderboardId, "board_boss");
    // A new request takes the place of the screen still open, with no CloseScreen in between.
    services->ShowLeaderboardsUI("");
    EXPECT_EQ(services->PendingScreen()->kind, ScreenRequest::Kind::Leaderboards);
    services->ShowAchievementsUI();
    EXPECT_EQ(services->PendingScreen()->kind, ScreenRequest::Kind::Achievements);
    services->CloseScreen();
    EXPECT_FALSE(services->PendingScreen().has_value());

    services->ShowAchievementsUI();
    // A screen belongs to the signed-in player, so signing out has to close it.
    services->SignOut();
    EXPECT_FALSE(services->PendingScreen().has_value());
}

TEST_F(GameServicesTest, AnswersQueuedWhenTheServiceEndsAreDropped) {
    bool called = false;
    {
        auto services = Make();
        SignIn(*services);
        // Both requests would succeed, but the instance is destroyed before the queue runs. The
        // flag and the queue outlive it, so an answer that still got through would be noticed.
        services->ReportScore("board_dps", 1, [&](RequestStatus) { called = true; });
        services->SignInSilently([&](SignInStatus) { called = true; });
    }
    queue.RunPending();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform::testing
