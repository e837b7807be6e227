/*
 * Checks the two-step review flow: a request yields a ReviewInfo, and launching with that info
 * shows the sheet until it is closed. Answers to both steps come through the main-thread queue, so
 * the tests run it before looking at a result. How often and when the sheet was shown is recorded
 * in the folder, where a later prompt object reads it back.
 */
#include "platform/StandInReviewPrompt.h"

#include "PlatformTestFolder.h"

namespace platform::testing {
namespace {

class ReviewPromptTest : public PlatformTestFolder {
protected:
    // Runs a request to its end and checks on the way that the callback is not called from inside
    // RequestReviewFlow. If no answer comes, value() throws and the test fails.
    std::pair<ReviewErrorCode, ReviewInfo> Request(ReviewPrompt& prompt) {
        std::optional<std::pair<ReviewErrorCode, ReviewInfo>> answer;
        prompt.RequestReviewFlow([&](ReviewErrorCode code, const ReviewInfo& info) { answer.emplace(code, info); });
        EXPECT_FALSE(answer.has_value());
        queue.RunPending();
        return answer.value();
    }
};

TEST_F(ReviewPromptTest, RequestedFlowShowsTheSheetUntilClosedAndIsRecorded) {
    {
        StandInReviewPrompt prompt(folder, queue);
        EXPECT_EQ(prompt.TimesShown(), 0);
        EXPECT_FALSE(prompt.LastShown().has_value());
        const auto [code, info] = Request(prompt);
        ASSERT_EQ(code, ReviewErrorCode::NoError);

        std::optional<ReviewErrorCode> launched;
        prompt.LaunchReviewFlow(info, [&](ReviewErrorCode result) { launched = result; });
        EXPECT_TRUE(prompt.IsShowing());
        // Counted when the sheet appears, not when the player closes it.
        EXPECT_EQ(prompt.TimesShown(), 1);
        queue.RunPending();
        EXPECT_FALSE(launched.has_value()) << "answers only when the player closes it";
        prompt.CloseReview();
        EXPECT_FALSE(prompt.IsShowing());
        EXPECT_FALSE(launched.has_value());
        queue.RunPending();
        EXPECT_EQ(launched, ReviewErrorCode::NoError);
    }
    // A second prompt over the same folder has only the stored record to go by.
    StandInReviewPrompt prompt(folder, queue);
    EXPECT_EQ(prompt.TimesShown(), 1);
    EXPECT_TRUE(prompt.LastShown().has_value());
}

TEST_F(ReviewPromptTest, ReviewInfoIsGoodForOneLaunch) {
    StandInReviewPrompt prompt(folder, queue);
    const auto [code, info] = Request(prompt);
    std::vector<ReviewErrorCode> launched;
    const auto record = [&](ReviewErrorCode result) { launched.push_back(result); };
    // An id that no request handed out is refused, and the refusal does not use up the real info.
    prompt.LaunchReviewFlow(ReviewInfo{info.id + 100}, record);
    prompt.LaunchReviewFlow(info, record);
    prompt.CloseReview();
    // The same info again, after the sheet was closed: its one launch is spent, so this fails and
    // the count stays at 1.
    prompt.LaunchReviewFlow(info, record);
    queue.RunPending();
    EXPECT_EQ(launched, (std::vector{ReviewErrorCode::ErrorLaunchingFlow, ReviewErrorCode::NoError,
                                     ReviewErrorCode::ErrorLaunchingFlow}));
    EXPECT_EQ(prompt.TimesShown(), 1);
}

TEST_F(ReviewPromptTest, ForcedErrorsShowNothing) {
    StandInReviewPrompt prompt(folder, queue);
    for (const auto forced : {ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::ErrorRequestingFlow}) {
        prompt.SetFailures({.request = forced});
        EXPECT_EQ(Request(prompt).first, forced);
    }
    // Replaces the whole set, so the request error forced by the loop is gone and only the launch
    // fails.
    prompt.SetFailures({.launch = ReviewErrorCode::ErrorLaunchingFlow});
    const auto [code, info] = Request(prompt);
    ASSERT_EQ(code, ReviewErrorCode::NoError);
    std::optional<ReviewErrorCode> launched;
    prompt.LaunchReviewFlow(info, [&](ReviewErrorCode result) { launched = result; });
    EXPECT_FALSE(prompt.IsShowing());
    queue.RunPending();
    EXPECT_EQ(launched, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(prompt.TimesShown(), 0);
}

// Numbers that do not fit a count or a time (the fuzzer found the second: converting it was undefined
// behaviour) are as damaged as a word where a count belongs.
TEST_F(ReviewPromptTest, DamagedRecordIsKeptAside) {
    // In turn: a word as the count, a time far beyond 64 bits, a time that fits 64 bits as
    // milliseconds but overflows in finer clock ticks, and a count that is not whole.
    for (const char* record : {"{\"timesShown\": \"many\"}", "{\"lastShownMs\": 1.8e104, \"timesShown\": 1}",
                               "{\"lastShownMs\": 9000000000000000000, \"timesShown\": 1}",
                               "{\"lastShownMs\": 0, \"timesShown\": 2.5}"}) {
        // Emptying the folder lets the check below expect exactly one kept file for each record.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        WriteFile(StandInReviewPrompt::FILE_NAME, record);
        StandInReviewPrompt prompt(folder, queue);
        EXPECT_EQ(prompt.TimesShown(), 0) << record;
        EXPECT_EQ(FilesStartingWith(std::string(StandInReviewPrompt::FILE_NAME) + ".corrupt-").size(), 1u) << record;
    }
}

}  // namespace
}  // namespace platform::testing
