#pragma once
// A working stand-in for an ad-object network: each rewarded ad it hands out
// loads and shows through one StandInAdNetwork that needs no initialisation,
// so the views, their counts, the ad sheet and the forced failures are those
// of that network (see StandInAdNetwork). Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/RewardedAdObjectNetwork.h"
#include "platform/StandInAdNetwork.h"

namespace platform {

class StandInAdObjectNetwork : public RewardedAdObjectNetwork {
public:
    // Throws std::invalid_argument for a name that cannot name a file.
    StandInAdObjectNetwork(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue, std::string name,
                           std::vector<std::string> adUnits);

    const std::string& Name() const override { return network_.Name(); }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // What the ad sheet, the counts and the forced failures go through.
    StandInAdNetwork& Network() { return network_; }

private:
    StandInAdNetwork network_;
};

}  // namespace platform
