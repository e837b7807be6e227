#pragma once
// A rewarded-ad network that hands out one ad object per ad to show (see
// RewardedAd), as the game sees it. The stand-in (StandInAdObjectNetwork) and a
// phone's real network adapters implement it.
#include <memory>
#include <string>

#include "platform/RewardedAd.h"

namespace platform {

class RewardedAdObjectNetwork {
public:
    virtual ~RewardedAdObjectNetwork() = default;

    virtual const std::string& Name() const = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace platform
