#pragma once
// The rewarded-ad networks' ids of this game: the secondary network's game ids and rewarded placements
// and the primary network's rewarded ad units, for each phone platform. These are the ones the
// stand-in networks are set up with.
#include <string>
#include <vector>

namespace game {

class AdsManager;

class AdIds {
public:
    static constexpr const char* PRIMARY_NETWORK = "primary";
    static constexpr const char* SECONDARY_NETWORK = "secondary";

    static constexpr const char* PRIMARY_ANDROID_AD_UNIT = "herofold-rewarded-android";
    static constexpr const char* PRIMARY_IOS_AD_UNIT = "herofold-rewarded-ios";
    static constexpr const char* SECONDARY_ANDROID_GAME_ID = "herofold-android";
    static constexpr const char* SECONDARY_IOS_GAME_ID = "herofold-ios";
    static constexpr const char* SECONDARY_ANDROID_PLACEMENT = "Rewarded_Android";
    static constexpr const char* SECONDARY_IOS_PLACEMENT = "Rewarded_iOS";

    // Sets the manager's ids; call before it awakes.
    static void Configure(AdsManager& manager);
    static std::vector<std::string> PrimaryAdUnits() { return {PRIMARY_ANDROID_AD_UNIT, PRIMARY_IOS_AD_UNIT}; }
    static std::vector<std::string> SecondaryPlacements() {
        return {SECONDARY_ANDROID_PLACEMENT, SECONDARY_IOS_PLACEMENT};
    }
};

}  // namespace game
