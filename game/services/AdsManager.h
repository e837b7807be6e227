#pragma once
// Shows a rewarded ad for a purchase priced in ads, and pays the purchase when the player has earned
// the reward. The primary network (one rewarded ad object at a time) is asked first, then the
// secondary network's placement; with neither ready the player is told so and nothing is paid. After
// every view the network that showed it prepares the next ad.
//
// Each request's payment belongs to the view that request started and runs at most once: a view may
// report its end twice (the secondary network's result and completion, the primary's reward and close),
// and a notice of an older view may arrive after a newer request, so nothing may pay from a field that
// the next request has replaced.
//
// The networks and ids are set by the scene before the manager awakes; an absent network is never ready.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/RewardedAd.h"

namespace platform {
class RewardedAdNetwork;
class RewardedAdObjectNetwork;
enum class AdShowCompletion;
struct AdInitResult;
struct AdShowResult;
}  // namespace platform

namespace game {

class AdsManager : public engine::Component {
public:
    static inline AdsManager* Instance = nullptr;

    platform::RewardedAdObjectNetwork* primaryNetwork = nullptr;
    platform::RewardedAdNetwork* secondaryNetwork = nullptr;

    // Configuration: the secondary network's game ids and rewarded placements, and the primary network's
    // rewarded ad units, for each phone platform.
    std::string ads_androidGameId, ads_iosGameId;
    bool ads_testMode = true;
    bool ads_enablePerPlacementMode = true;
    std::string ads_androidAdUnitId = "Rewarded_Android";
    std::string ads_iosAdUnitId = "Rewarded_iOS";
    std::string primary_androidAdUnitId, primary_iosAdUnitId;

    // onPaid runs once, later, when the view this request starts has earned its reward; never when the
    // view fails or is skipped, or when no ad is ready.
    void ShowAd(std::function<void()> onPaid);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Payment;
    struct PrimaryView;

    void PreparePrimaryAd();
    void PrepareAfter(PrimaryView& view);
    void OnSecondaryInitialized(const platform::AdInitResult& result);
    void LoadSecondaryPlacement();
    void OnShowResult(Payment& payment, const platform::AdShowResult& result);
    void OnShowComplete(Payment& payment, const std::string& adUnit, platform::AdShowCompletion state);
    void OnShowFailure(const std::string& adUnit, const std::string& errorName, const std::string& message);
    // Wraps a notice so that it is dropped once this manager is gone.
    template <typename F>
    auto WhileAlive(F notice);

    // The ids chosen for the running platform when the manager awoke.
    std::string ads_gameId, ads_adUnitId, primary_rewardId;
    std::unique_ptr<platform::RewardedAd> primary_rewardedAd;  // being loaded or ready
    std::shared_ptr<PrimaryView> primaryView_;                 // the view primary_rewardedAd will give
    // The primary ad on screen or last shown, kept until the next view so that its notices still arrive.
    std::unique_ptr<platform::RewardedAd> shownPrimaryAd_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
