#pragma once
// One rewarded ad of an ad-object network (RewardedAdObjectNetwork): made for
// an ad unit, loaded once, shown once. The game sets the notices it wants
// before loading; each may be empty and each reaches the game later on the
// main thread. A destroyed ad sends nothing more.
#include <functional>
#include <string>

namespace platform {

class RewardedAd {
public:
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& reason)> OnAdFailedToLoad;
    std::function<void()> OnUserEarnedReward;  // the view reached its end; OnAdClosed follows
    std::function<void()> OnAdClosed;
    std::function<void(const std::string& reason)> OnAdFailedToShow;

    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace platform
