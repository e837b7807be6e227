#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/StoreSystem.h"
#include "game/services/ReviewSheetSource.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "platform/StandInReviewPrompt.h"

namespace game {
namespace {

// The review prompt asked for when stage 10 (index 9) is reached, through the stand-in prompt.
class ReviewRequestTest : public testing::Test {
protected:
    // Members are built in declaration order, so field's engine already exists when prompt_ asks
    // for its queue. The comma expression creates the folder before passing it on.
    ReviewRequestTest()
        : folder_(std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "review-request-test"),
          prompt_((std::filesystem::create_directories(folder_), folder_), field.engine().mainThread()) {
        // Set here and not through the harness options, since the prompt cannot be made before the
        // harness.
        EnemyGenerator::Instance->reviewManager = &prompt_;
    }
    ~ReviewRequestTest() override { std::filesystem::remove_all(folder_); }

    // -1 stands for a key that was never stored.
    static int64_t Reviewed() { return engine::StoreSystem::Store().GetInt(EnemyGenerator::REVIEW_KEY, -1); }
    static void Reach(int32_t index) {
        EnemyGenerator::Instance->DestroyCurrentEnemy();
        EnemyGenerator::Instance->GenerateEnemy(index);
    }

    MainSceneHarness field;
    std::filesystem::path folder_;
    platform::StandInReviewPrompt prompt_;
};

TEST_F(ReviewRequestTest, ReachingStageTenShowsTheReviewOnceAndRemembersIt) {
    Reach(8);
    field.RunFrames(3);
    EXPECT_FALSE(prompt_.IsShowing());
    Reach(9);
    field.RunFrames(3);
    ASSERT_TRUE(prompt_.IsShowing());
    // An open sheet is not yet a finished review; the key appears only after CloseReview.
    EXPECT_EQ(Reviewed(), -1);
    prompt_.CloseReview();
    field.RunFrames(3);
    EXPECT_EQ(Reviewed(), 1);
    EXPECT_FALSE(EnemyGenerator::Instance->IsRequestingReview());

    Reach(9);
    field.RunFrames(3);
    EXPECT_FALSE(prompt_.IsShowing());
    EXPECT_EQ(prompt_.TimesShown(), 1);
}

TEST_F(ReviewRequestTest, FailedRequestOrLaunchAsksAgainNextTime) {
    // The first case fails the request itself; the second lets the request through and fails the
    // launch.
    for (const auto failures : {platform::ReviewFailures{platform::ReviewErrorCode::PlayStoreNotFound},
                                platform::ReviewFailures{platform::ReviewErrorCode::NoError,
                                                         platform::ReviewErrorCode::ErrorLaunchingFlow}}) {
        prompt_.SetFailures(failures);
        Reach(9);
        field.RunFrames(3);
        EXPECT_FALSE(prompt_.IsShowing());
        EXPECT_FALSE(EnemyGenerator::Instance->IsRequestingReview());
        // With the key still unset, the next arrival at index 9 asks again.
        EXPECT_EQ(Reviewed(), -1);
    }
    prompt_.SetFailures({});
    Reach(9);
    field.RunFrames(3);
    EXPECT_TRUE(prompt_.IsShowing());
}

// The stand-in's review sheet is what the player sees: either answer closes it, and the review counts as done.
TEST_F(ReviewRequestTest, EitherAnswerOnTheReviewSheetFinishesTheReview) {
    for (const size_t answer : {size_t{0}, size_t{1}}) {
        // The first pass leaves the key at 1, which would keep the second pass from asking at all.
        engine::StoreSystem::Store().DeleteKey(EnemyGenerator::REVIEW_KEY);
        ReviewSheetSource sheet(prompt_);
        EXPECT_FALSE(sheet.Pending());
        Reach(9);
        field.RunFrames(3);
        const std::optional<StandInSheetView> view = sheet.Pending();
        ASSERT_TRUE(view);
        ASSERT_EQ(view->buttons.size(), 2u);
        view->buttons[answer].press();
        field.RunFrames(3);
        EXPECT_FALSE(sheet.Pending());
        EXPECT_EQ(Reviewed(), 1);
    }
}

}  // namespace
}  // namespace game
