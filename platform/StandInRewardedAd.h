#pragma once
// One rewarded ad of StandInAdObjectNetwork: its load and its one view go
// through the network's placement of the same name, and the placement's
// answers become this ad's notices. Main thread only.
#include <memory>
#include <string>

#include "platform/RewardedAd.h"

namespace platform {

class StandInAdNetwork;
struct AdShowResult;

class StandInRewardedAd : public RewardedAd {
public:
    StandInRewardedAd(StandInAdNetwork& network, std::string adUnit);

    void Load() override;
    bool IsLoaded() const override { return loaded_ && !shown_; }
    void Show() override;

private:
    void Ended(bool earned);
    void FailedToShow(const std::string& reason);

    StandInAdNetwork& network_;
    std::string adUnit_;
    bool loaded_ = false;
    bool shown_ = false;
    bool ended_ = false;  // the placement may tell the end twice (result and completion)
    // Answers of the network that arrive after the ad is destroyed find this gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
