/*
 * Reads one network's entry from the rewardedAds settings over a set of defaults that describe a
 * working network.
 */
#include "platform/AdNetworkFailures.h"

#include "platform/PlatformSettings.h"

namespace platform {

AdNetworkFailures AdNetworkFailures::FromSettings(const std::filesystem::path& dataFolder,
                                                  std::string_view network) {
    const auto networks = PlatformSettings::Section(dataFolder, "rewardedAds");
    AdNetworkFailures failures;
    const auto found = networks.find(network);
    // No entry, or one that is not an object, such as "primary": true, leaves the defaults:
    // initialised, loaded, no failing shows, both notices.
    if (found == networks.end() || !found->is_object()) return failures;
    PlatformSettings::Read(*found, "initialize", failures.initialize);
    PlatformSettings::Read(*found, "load", failures.load);
    PlatformSettings::Read(*found, "showFails", failures.showFails);
    PlatformSettings::Read(*found, "skipsViews", failures.skipsViews);
    PlatformSettings::Read(*found, "showNotices", failures.showNotices);
    return failures;
}

}  // namespace platform
