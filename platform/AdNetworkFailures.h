#pragma once
// What a stand-in ad network is told to do instead of working. Tests set it
// with StandInAdNetwork::SetFailures; by hand it is the network's entry under
// "rewardedAds" in platform-settings.json in the data folder:
//
//   "rewardedAds": {
//     "primary":   { "load": "noFill" },
//     "secondary": { "initialize": "internalError", "showFails": true }
//   }
//
// "initialize": success, internalError, invalidArgument, adBlockerDetected.
// "load": loaded, noFill, networkError, timeout, internalError.
// "showFails": true makes every show of a ready ad fail (videoPlayerError).
// "skipsViews": true ends every view as skipped as soon as it starts.
// "showNotices" (a placement network): both (the default: the result, and the
// completion one queue run later), result, completion.
#include <filesystem>
#include <string_view>

#include "platform/AdStatus.h"

namespace platform {

struct AdNetworkFailures {
    AdInitStatus initialize = AdInitStatus::Success;
    AdLoadStatus load = AdLoadStatus::Loaded;
    bool showFails = false;
    bool skipsViews = false;
    AdShowNotices showNotices = AdShowNotices::Both;

    static AdNetworkFailures FromSettings(const std::filesystem::path& dataFolder, std::string_view network);
};

}  // namespace platform
