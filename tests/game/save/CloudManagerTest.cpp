// Signing in, the cloud slot and the reports, through the stand-in game services and every failure
// they can be told to give.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "game/save/CloudStorageFixture.h"
#include "game/save/DateTimeText.h"

namespace game {
namespace {

using platform::RequestStatus;
using platform::SignInStatus;
using CloudManagerTest = CloudStorageFixture;

// The failing statuses that each step of a slot request is made to return in turn.
constexpr RequestStatus FAILURES[] = {RequestStatus::TimeoutError, RequestStatus::InternalError,
                                      RequestStatus::AuthenticationError, RequestStatus::BadInputError,
                                      RequestStatus::NetworkError};

// What an action was called with, if it was.
struct Outcome {
    // Empty until the action is called. A comparison with true or false therefore also fails when
    // no answer came at all.
    std::optional<bool> result;
    // The returned action points back to this object, so the Outcome must stay where it is until
    // the answer has been delivered.
    CloudManager::Action Catch() {
        return [this](bool value) { result = value; };
    }
};

TEST_F(CloudManagerTest, SignInThroughTheSheetRemembersIt) {
    Outcome outcome;
    CloudManager::SignIn(outcome.Catch());
    Deliver();
    ASSERT_TRUE(services().PendingSignIn()) << "no account is remembered yet: the player is asked";
    // Answering the sheet is not yet the result: it reaches the action, and the key is written,
    // with the next Deliver.
    services().CompleteSignIn();
    Deliver();
    EXPECT_EQ(outcome.result, true);
    EXPECT_EQ(store().GetInt(CloudManager::CLOUD_SIGN_KEY, 0), 1);
}

TEST_F(CloudManagerTest, RememberedAccountSignsInWithoutASheet) {
    SignInNow();
    // The new services object starts signed out but still knows the account, which is what makes a
    // sign-in without a sheet possible.
    MakeServices();  // the next launch
    Outcome outcome;
    CloudManager::SignIn(outcome.Catch());
    Deliver();
    EXPECT_FALSE(services().PendingSignIn());
    EXPECT_EQ(outcome.result, true);
}

TEST_F(CloudManagerTest, SignInWhileSignedInAnswersAtOnceAndLeavesTheKeyAlone) {
    SignInNow();
    // With the key removed by hand, a SignIn that wrote it again would be noticed.
    store().DeleteKey(CloudManager::CLOUD_SIGN_KEY);
    Outcome outcome;
    CloudManager::SignIn(outcome.Catch());
    // No Deliver in between: the answer comes before SignIn returns.
    EXPECT_EQ(outcome.result, true);
    EXPECT_FALSE(store().HasKey(CloudManager::CLOUD_SIGN_KEY));
}

TEST_F(CloudManagerTest, FailedSignInForgetsTheRememberedSignIn) {
    for (const SignInStatus forced : {SignInStatus::Canceled, SignInStatus::NetworkError, SignInStatus::InternalError}) {
        // Set again in every round, since the round before has removed it.
        store().SetInt(CloudManager::CLOUD_SIGN_KEY, 1);
        platform::GameServicesFailures failures;
        failures.signIn = forced;
        services().SetFailures(failures);
        Outcome outcome;
        CloudManager::SignIn(outcome.Catch());
        Deliver();
        Deliver();
        EXPECT_EQ(outcome.result, false) << platform::ToString(forced);
        EXPECT_FALSE(store().HasKey(CloudManager::CLOUD_SIGN_KEY)) << platform::ToString(forced);
    }
    // And the player closing the sheet.
    services().SetFailures({});
    store().SetInt(CloudManager::CLOUD_SIGN_KEY, 1);
    Outcome outcome;
    CloudManager::SignIn(outcome.Catch());
    Deliver();
    services().CancelSignIn();
    Deliver();
    EXPECT_EQ(outcome.result, false);
    EXPECT_FALSE(store().HasKey(CloudManager::CLOUD_SIGN_KEY));
}

// Nothing is delivered in this test, so each false must have been given inside the call itself.
TEST_F(CloudManagerTest, CloudRequestsWhileSignedOutFailAtOnce) {
    Outcome saved, loaded;
    CloudManager::SaveToCloud(saved.Catch());
    CloudManager::LoadFromCloud(loaded.Catch());
    EXPECT_EQ(saved.result, false);
    EXPECT_EQ(loaded.result, false);

    // Signing out has to close the way again; having been signed in once is not enough.
    SignInNow();
    CloudManager::SignOut();
    Outcome afterSignOut;
    CloudManager::SaveToCloud(afterSignOut.Catch());
    EXPECT_EQ(afterSignOut.result, false);
}

TEST_F(CloudManagerTest, SavedRecordComesBackFromTheSlot) {
    SignInNow();
    CloudManager::PersistentData.Gold = 777;
    CloudManager::PersistentData.UnitData = {{3, 40, {0.5f, -1, 0}, 0.25f}};
    // The whole record as text, so the comparison after loading covers every field that is written
    // and not just the two set here.
    const std::string saved = CloudManager::PersistentData.ToJson();
    Outcome outcome;
    CloudManager::SaveToCloud(outcome.Catch());
    // A save takes two steps, opening the slot and committing to it, and the second is asked for
    // only when the first has answered. Loading likewise opens and then reads, hence the two
    // deliveries there.
    Deliver();
    Deliver();
    ASSERT_EQ(outcome.result, true);

    // Emptied so that the values compared below can come only from the slot.
    CloudManager::PersistentData = PersistentData{};
    Outcome loaded;
    CloudManager::LoadFromCloud(loaded.Catch());
    Deliver();
    Deliver();
    EXPECT_EQ(loaded.result, true);
    EXPECT_EQ(CloudManager::PersistentData.ToJson(), saved);

    // The slot carries the time of the save as its description.
    std::string description;
    // Opens the slot directly, since CloudManager's own load does not hand out the description.
    services().OpenSavedGame(CloudManager::SAVED_GAME_NAME, platform::ConflictPolicy::MostRecentlySaved,
                             [&](RequestStatus, const platform::SavedGame& slot) { description = slot.description; });
    Deliver();
    const std::string prefix = CloudManager::SAVED_GAME_DESCRIPTION;
    ASSERT_EQ(description.substr(0, prefix.size()), prefix);
    // What follows the fixed prefix must be a time that DateTimeText can read back. It is held to
    // within a minute of now, as the save took place a moment ago.
    const auto time = DateTimeText::Parse(description.substr(prefix.size()));
    ASSERT_TRUE(time) << description;
    EXPECT_LT(std::chrono::abs(UtcNow() - *time), std::chrono::minutes(1));
}

TEST_F(CloudManagerTest, EveryFailureOfTheSlotFailsTheRequest) {
    SignInNow();
    for (const RequestStatus status : FAILURES) {
        // The pointer to member picks the step that fails. Five statuses at two steps make ten
        // failing saves, and the loop below makes ten failing loads.
        for (RequestStatus platform::GameServicesFailures::*step :
             {&platform::GameServicesFailures::open, &platform::GameServicesFailures::commit}) {
            platform::GameServicesFailures failures;
            failures.*step = status;
            services().SetFailures(failures);
            Outcome outcome;
            CloudManager::SaveToCloud(outcome.Catch());
            Deliver();
            // When the open fails, the answer is there after the first delivery and the second is
            // not needed; a failing commit needs both.
            Deliver();
            EXPECT_EQ(outcome.result, false) << "save, " << platform::ToString(status);
        }
        for (RequestStatus platform::GameServicesFailures::*step :
             {&platform::GameServicesFailures::open, &platform::GameServicesFailures::read}) {
            platform::GameServicesFailures failures;
            failures.*step = status;
            services().SetFailures(failures);
            CloudManager::PersistentData.Gold = 31;
            Outcome outcome;
            CloudManager::LoadFromCloud(outcome.Catch());
            Deliver();
            Deliver();
            EXPECT_EQ(outcome.result, false) << "load, " << platform::ToString(status);
            // A failed load must leave the record in memory as it was.
            EXPECT_EQ(CloudManager::PersistentData.Gold, 31);
        }
    }
}

TEST_F(CloudManagerTest, EmptyOrUnreadableSlotLoadsAsSuccessAndChangesNothing) {
    SignInNow();
    CloudManager::PersistentData.Gold = 4242;
    const std::string before = CloudManager::PersistentData.ToJson();
    // Nothing has been saved yet, so this loads from a slot without content.
    Outcome never;
    CloudManager::LoadFromCloud(never.Catch());
    Deliver();
    Deliver();
    EXPECT_EQ(never.result, true);
    EXPECT_EQ(CloudManager::PersistentData.ToJson(), before);

    // Puts the bytes {nope, which are not JSON, into the slot, past SaveToCloud, which writes only
    // proper records. The commit needs the opened slot and so has to be made inside the callback.
    services().OpenSavedGame(CloudManager::SAVED_GAME_NAME, platform::ConflictPolicy::MostRecentlySaved,
                             [&](RequestStatus, const platform::SavedGame& slot) {
                                 services().CommitSavedGame(slot, {}, {'{', 'n', 'o', 'p', 'e'}, {});
                             });
    Deliver();
    Deliver();
    Outcome unreadable;
    CloudManager::LoadFromCloud(unreadable.Catch());
    Deliver();
    Deliver();
    // True says only that the slot was reached and read. A caller cannot conclude from it that the
    // record has changed.
    EXPECT_EQ(unreadable.result, true);
    EXPECT_EQ(CloudManager::PersistentData.ToJson(), before);
}

TEST_F(CloudManagerTest, ScoresAndAchievementsAreSentOnlyWhileSignedIn) {
    // Sent too early, these must be dropped and not kept for later. The 5000 is above the 207 that
    // follows, so as a best score it would show if it had got through.
    CloudManager::ReportScoreBossRank(5000);
    CloudManager::Unlock(GameServicesIds::achievement_god);
    SignInNow();
    CloudManager::ReportScoreBossRank(207);
    CloudManager::ReportScoreHeroRank(3);
    CloudManager::ReportScoreDPS(1234);
    CloudManager::Unlock(GameServicesIds::achievement_beginner);
    Deliver();

    std::vector<platform::LeaderboardEntry> boards;
    std::vector<platform::AchievementEntry> achievements;
    services().LoadLeaderboards([&](RequestStatus, const auto& list) { boards = list; });
    services().LoadAchievements([&](RequestStatus, const auto& list) { achievements = list; });
    Deliver();
    // A board that is not in the list gives an empty value, which differs from a score of 0. Both
    // returns must have the same type for the lambda to compile, so bestScore is an optional as
    // well.
    const auto best = [&](const char* id) {
        for (const auto& board : boards) {
            if (board.id == id) return board.bestScore;
        }
        return std::optional<int64_t>();
    };
    EXPECT_EQ(best(GameServicesIds::leaderboard_boss_rank), 207);
    EXPECT_EQ(best(GameServicesIds::leaderboard_hero_rank), 3);
    EXPECT_EQ(best(GameServicesIds::leaderboard_damage_per_second), 1234);
    // Goes through every achievement, so it also proves that the one unlocked while signed out is
    // still locked.
    for (const auto& achievement : achievements) {
        EXPECT_EQ(achievement.unlocked, achievement.id == GameServicesIds::achievement_beginner) << achievement.id;
    }
}

TEST_F(CloudManagerTest, ServicesScreensSignInFirst) {
    CloudManager::ShowLeaderboards();
    Deliver();
    ASSERT_TRUE(services().PendingSignIn());
    services().CancelSignIn();
    Deliver();
    EXPECT_FALSE(services().PendingScreen()) << "a cancelled sign-in shows nothing";

    // The request is remembered across the sign-in: once the sheet is completed, the screen opens
    // without being asked for again.
    CloudManager::ShowAchievements();
    Deliver();
    services().CompleteSignIn();
    Deliver();
    ASSERT_TRUE(services().PendingScreen());
    EXPECT_EQ(services().PendingScreen()->kind, platform::ScreenRequest::Kind::Achievements);

    // Already signed in, so the screen is pending at once without a Deliver, and it takes the
    // place of the achievements.
    CloudManager::ShowLeaderboard(GameServicesIds::leaderboard_hero_rank);
    ASSERT_TRUE(services().PendingScreen());
    EXPECT_EQ(services().PendingScreen()->kind, platform::ScreenRequest::Kind::Leaderboard);
    EXPECT_EQ(services().PendingScreen()->leaderboardId, GameServicesIds::leaderboard_hero_rank);
}

}  // namespace
}  // namespace game
