/*
 * Hands out single-use review info and turns one launch at a time into a sheet that stays up until
 * CloseReview. RequestReviewFlow has to come first, as LaunchReviewFlow accepts only ids still in
 * issued_. pendingLaunch_ is both the callback to answer and the sign that the sheet is up. The
 * count and time of showings are loaded once and saved at each showing.
 */
#include "platform/StandInReviewPrompt.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "platform/JsonNumbers.h"

namespace platform {

namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

}  // namespace

StandInReviewPrompt::StandInReviewPrompt(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue)
    : file_(dataFolder / FILE_NAME), failures_(ReviewFailures::FromSettings(dataFolder)), replies_(queue) {
    const auto document = file_.Load();
    if (!document) return;
    try {
        // Both values are read before either member is set, so a record with one bad value leaves
        // both at their defaults.
        const int timesShown = WholeNumberAt<int>(*document, "timesShown");
        const auto lastShownMs = MillisecondsAt(*document, "lastShownMs");
        timesShown_ = timesShown;
        lastShown_ = system_clock::time_point(lastShownMs);
    } catch (const nlohmann::json::exception&) {
        file_.SetAside("is not a review record");
    }
}

void StandInReviewPrompt::RequestReviewFlow(RequestCallback done) {
    const ReviewErrorCode code = failures_.request;
    ReviewInfo info;
    if (code == ReviewErrorCode::NoError) {
        info.id = nextInfo_++;
        issued_.insert(info.id);
    }
    replies_.Post([done = std::move(done), code, info] {
        if (done) done(code, info);
    });
}

void StandInReviewPrompt::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) {
    // The erase runs first, so the info is spent even when the launch is then refused or made to
    // fail; another try needs another request.
    if (issued_.erase(info.id) == 0 || IsShowing()) {
        engine::Log::Error("review prompt: launched without fresh review info, or while already showing");
        AnswerLaunch(std::move(done), ReviewErrorCode::ErrorLaunchingFlow);
    } else if (failures_.launch != ReviewErrorCode::NoError) {
        AnswerLaunch(std::move(done), failures_.launch);
    } else {
        RecordShown();
        // An empty callback still shows the sheet; it has nothing to answer.
        pendingLaunch_ = done ? std::move(done) : [](ReviewErrorCode) {};
    }
}

void StandInReviewPrompt::CloseReview() {
    if (!IsShowing()) return;
    // The exchange takes the sheet down before the answer is posted, so the callback finds
    // IsShowing false and may launch again with new info.
    AnswerLaunch(std::exchange(pendingLaunch_, nullptr), ReviewErrorCode::NoError);
}

void StandInReviewPrompt::RecordShown() {
    ++timesShown_;
    lastShown_ = system_clock::now();
    const auto lastMs = std::chrono::duration_cast<milliseconds>(lastShown_->time_since_epoch()).count();
    file_.Save({{"timesShown", timesShown_}, {"lastShownMs", lastMs}});
}

void StandInReviewPrompt::AnswerLaunch(LaunchCallback done, ReviewErrorCode code) {
    replies_.Post([done = std::move(done), code] {
        if (done) done(code);
    });
}

}  // namespace platform
