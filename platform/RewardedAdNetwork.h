#pragma once
// One rewarded-ad network as the game sees it: initialise, load an ad unit,
// ask whether it is ready, show it. A shown ad is used up: load the unit again
// for the next view. The stand-in (StandInAdNetwork) and a phone's real
// network adapters implement it. Every callback may be empty, and every
// callback reaches the game later on the main thread.
#include <functional>
#include <string>

#include "platform/AdStatus.h"

namespace platform {

struct AdNetworkInit {
    std::string gameId;
    bool testMode = true;
    bool perPlacementLoading = true;  // false: every ad unit loads by itself after initialisation
};

struct AdInitResult {
    AdInitStatus status = AdInitStatus::Success;
    std::string message;
};

struct AdLoadResult {
    std::string adUnit;
    AdLoadStatus status = AdLoadStatus::Loaded;
    std::string message;
};

struct AdShowResult {
    std::string adUnit;
    AdShowOutcome outcome = AdShowOutcome::Completed;
    std::string errorName;  // for Failed: notInitialized, invalidAdUnit, alreadyShowing, videoPlayerError
    std::string message;
};

class RewardedAdNetwork {
public:
    using InitCallback = std::function<void(const AdInitResult&)>;
    using LoadCallback = std::function<void(const AdLoadResult&)>;
    using ShowCallback = std::function<void(const AdShowResult&)>;

    virtual ~RewardedAdNetwork() = default;

    virtual const std::string& Name() const = 0;
    virtual void Initialize(const AdNetworkInit& init, InitCallback done) = 0;
    virtual void Load(const std::string& adUnit, LoadCallback done) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit, ShowCallback done) = 0;
};

}  // namespace platform
