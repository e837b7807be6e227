#pragma once
// A working stand-in review prompt. A launch with fresh review info puts up
// the review sheet (IsShowing) until CloseReview; each time it is shown is
// recorded in "review-prompt.json". Failures are forced with SetFailures or
// the settings file (see ReviewFailures.h). Main thread only.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/core/MainThreadQueue.h"
#include "platform/JsonFile.h"
#include "platform/ReplyPoster.h"
#include "platform/ReviewFailures.h"
#include "platform/ReviewPrompt.h"

namespace platform {

class StandInReviewPrompt : public ReviewPrompt {
public:
    static constexpr const char* FILE_NAME = "review-prompt.json";

    StandInReviewPrompt(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue);

    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override;

    // The review sheet.
    bool IsShowing() const { return static_cast<bool>(pendingLaunch_); }
    void CloseReview();

    int TimesShown() const { return timesShown_; }
    std::optional<std::chrono::system_clock::time_point> LastShown() const { return lastShown_; }

    const ReviewFailures& Failures() const { return failures_; }
    void SetFailures(const ReviewFailures& failures) { failures_ = failures; }

private:
    void RecordShown();
    void AnswerLaunch(LaunchCallback done, ReviewErrorCode code);

    JsonFile file_;
    ReviewFailures failures_;
    int timesShown_ = 0;
    std::optional<std::chrono::system_clock::time_point> lastShown_;
    std::set<uint64_t> issued_;
    uint64_t nextInfo_ = 1;
    LaunchCallback pendingLaunch_;
    ReplyPoster replies_;
};

}  // namespace platform
