/*
 * Sets up the inner network with its initialisation requirement switched off, so all its ads share
 * one set of ready units and one pending view.
 */
#include "platform/StandInAdObjectNetwork.h"

#include <utility>

#include "platform/StandInRewardedAd.h"

namespace platform {

StandInAdObjectNetwork::StandInAdObjectNetwork(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue,
                                               std::string name, std::vector<std::string> adUnits)
    : network_(dataFolder, queue, {std::move(name), std::move(adUnits), false}) {}

// The unit id is passed on without a check here.
std::unique_ptr<RewardedAd> StandInAdObjectNetwork::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_unique<StandInRewardedAd>(network_, adUnitId);
}

}  // namespace platform
