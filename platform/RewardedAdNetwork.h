#pragma once
// A rewarded-ad network of placements as the game sees it: initialise, load an
// ad unit, ask whether it is ready, show it. A shown ad is used up: load the
// unit again for the next view. A view is answered through the listener given
// to its Show: by its result, by its completion, or by both (the network
// decides), and a show that fails by its result and its failure. The stand-in
// (StandInAdNetwork) and a phone's real network adapters implement it. Every
// callback may be empty, and every callback reaches the game later on the
// main thread.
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
    std::string errorName;  // notReady, or for Failed: notInitialized, invalidAdUnit, alreadyShowing, videoPlayerError
    std::string message;
};

// The notices of one view.
struct AdShowListener {
    std::function<void(const AdShowResult&)> result{};
    std::function<void(const std::string& adUnit, AdShowCompletion state)> completion{};
    std::function<void(const std::string& adUnit, const std::string& errorName, const std::string& message)> failure{};
};

class RewardedAdNetwork {
public:
    using InitCallback = std::function<void(const AdInitResult&)>;
    using LoadCallback = std::function<void(const AdLoadResult&)>;

    virtual ~RewardedAdNetwork() = default;

    virtual const std::string& Name() const = 0;
    virtual void Initialize(const AdNetworkInit& init, InitCallback done) = 0;
    virtual void Load(const std::string& adUnit, LoadCallback done) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit, AdShowListener listener) = 0;
};

}  // namespace platform
