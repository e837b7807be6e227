#pragma once
// The answers the stand-in game services are told to give instead of their
// own. Tests set them with StandInGameServices::SetFailures; by hand they are
// the "gameServices" section of platform-settings.json in the data folder:
//
//   "gameServices": {
//     "signIn":  "networkError",    // silent and interactive sign-in: any SignInStatus name
//     "report":  "timeoutError",    // scores and achievements: any RequestStatus name
//     "load":    "internalError",   // leaderboard and achievement lists
//     "open":    "authenticationError",  // saved games
//     "commit":  "badInputError",
//     "read":    "networkError"
//   }
//
// "success" (or a missing key) lets the request run. Status names:
// success, timeoutError, internalError, authenticationError, badInputError,
// networkError; for signIn: success, uiSignInRequired, canceled, networkError,
// internalError.
#include <filesystem>

#include "platform/RequestStatus.h"
#include "platform/SignInStatus.h"

namespace platform {

struct GameServicesFailures {
    SignInStatus signIn = SignInStatus::Success;
    RequestStatus report = RequestStatus::Success;
    RequestStatus load = RequestStatus::Success;
    RequestStatus open = RequestStatus::Success;
    RequestStatus commit = RequestStatus::Success;
    RequestStatus read = RequestStatus::Success;

    static GameServicesFailures FromSettings(const std::filesystem::path& dataFolder);
};

}  // namespace platform
