#pragma once
// What the stand-in review prompt is told to answer instead of working. Tests
// set it with StandInReviewPrompt::SetFailures; by hand it is the "review"
// section of platform-settings.json in the data folder:
//
//   "review": { "request": "playStoreNotFound", "launch": "errorLaunchingFlow" }
//
// Codes: noError, playStoreNotFound, errorRequestingFlow, errorLaunchingFlow.
#include <filesystem>

#include "platform/ReviewPrompt.h"

namespace platform {

struct ReviewFailures {
    ReviewErrorCode request = ReviewErrorCode::NoError;
    ReviewErrorCode launch = ReviewErrorCode::NoError;

    static ReviewFailures FromSettings(const std::filesystem::path& dataFolder);
};

}  // namespace platform
