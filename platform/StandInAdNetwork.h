#pragma once
// A working stand-in for one rewarded-ad network. Its configured ad units load
// (answered on the next queue run, so an ad is never ready inside the load
// call), and a show puts up a pending view that the ad sheet ends with
// CompleteView, SkipView or FailView. A network configured to need
// initialisation refuses loads and shows until Initialize has answered success.
// Views are counted in AdViewLog. Failures are forced with SetFailures or the
// settings file (see AdNetworkFailures.h). Main thread only.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/AdNetworkFailures.h"
#include "platform/AdViewLog.h"
#include "platform/ReplyPoster.h"
#include "platform/RewardedAdNetwork.h"

namespace platform {

struct AdNetworkConfig {
    std::string name;                  // 1 to 32 of a-z A-Z 0-9 - _; names its log file and settings entry
    std::vector<std::string> adUnits;  // the ad units (placements) the network serves
    bool requiresInitialize = false;
};

// What the ad sheet shows.
struct PendingAdView {
    int number = 0;  // counts the network's views, so a sheet can tell the next view from this one
    std::string adUnit;
    bool testMode = true;
};

class StandInAdNetwork : public RewardedAdNetwork {
public:
    // Throws std::invalid_argument for a name that cannot name a file.
    StandInAdNetwork(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue,
                     AdNetworkConfig config);

    const std::string& Name() const override { return config_.name; }
    void Initialize(const AdNetworkInit& init, InitCallback done) override;
    void Load(const std::string& adUnit, LoadCallback done) override;
    bool IsReady(const std::string& adUnit) const override;
    void Show(const std::string& adUnit, AdShowListener listener) override;

    // The ad sheet.
    const std::optional<PendingAdView>& PendingView() const { return pendingView_; }
    void CompleteView() { EndView(AdShowOutcome::Completed, {}); }
    void SkipView() { EndView(AdShowOutcome::Skipped, {}); }
    void FailView() { EndView(AdShowOutcome::Failed, "videoPlayerError"); }

    AdViewCounts Counts(const std::string& adUnit) const { return views_.Counts(adUnit); }
    const AdNetworkFailures& Failures() const { return failures_; }
    void SetFailures(const AdNetworkFailures& failures) { failures_ = failures; }

private:
    bool IsInitialized() const { return initialized_ || !config_.requiresInitialize; }
    bool Serves(const std::string& adUnit) const;
    void EndView(AdShowOutcome outcome, std::string errorName);
    void AnswerShow(AdShowListener listener, AdShowResult result);

    AdNetworkConfig config_;
    AdViewLog views_;
    AdNetworkFailures failures_;
    bool initialized_ = false;
    bool testMode_ = true;
    std::set<std::string> ready_;
    std::optional<PendingAdView> pendingView_;
    AdShowListener pendingListener_;
    int viewsStarted_ = 0;
    ReplyPoster replies_;
};

}  // namespace platform
