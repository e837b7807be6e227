/*
 * Shows rewarded ads from two networks and runs the caller's action when one has been watched.
 * ShowAd tries the primary network's loaded ad first, then the secondary's placement, and
 * otherwise tells the player that none is ready. Each request has one Payment, shared by the
 * notices that may report its end, so that it is paid at most once. Ads are loaded ahead: Awake
 * starts the first loads, and the end of a view starts the next. Notices go through WhileAlive, as
 * networks may call after this component is gone.
 */
#include "game/services/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/system/AppInfo.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/ToastManager.h"
#include "platform/RewardedAd.h"
#include "platform/RewardedAdNetwork.h"
#include "platform/RewardedAdObjectNetwork.h"

namespace game {

using engine::Log;

// One request's payment.
struct AdsManager::Payment {
    std::function<void()> onPaid;
    bool paid = false;

    // The flag is set before the action runs, so a second notice, even one arriving from within
    // the action, does nothing. Emptying onPaid also lets go of whatever it captured once the
    // action returns.
    void Pay() {
        if (paid) return;
        paid = true;
        if (auto action = std::exchange(onPaid, nullptr)) action();
    }
};

// What one primary ad object's notices act on: the payment of the request that shows it.
struct AdsManager::PrimaryView {
    // Null until ShowAd hands over a request; a reward reported before that pays nothing.
    std::shared_ptr<Payment> payment;
    bool nextPrepared = false;
};

template <typename F>
auto AdsManager::WhileAlive(F notice) {
    // The notice holds only a weak reference, so alive_ stays the sole owner and the check fails
    // as soon as OnDestroy resets it. Without it, a late notice would use a destroyed manager
    // through its captured this.
    return [alive = std::weak_ptr<bool>(alive_), notice = std::move(notice)](auto&&... args) {
        if (alive.lock()) notice(std::forward<decltype(args)>(args)...);
    };
}

void AdsManager::Awake() {
    Instance = this;
    const bool iOS = engine::AppInfo::Platform() == "iOS";
    // Platforms other than iOS get the Android ids.
    primary_rewardId = iOS ? primary_iosAdUnitId : primary_androidAdUnitId;
    ads_gameId = iOS ? ads_iosGameId : ads_androidGameId;
    ads_adUnitId = iOS ? ads_iosAdUnitId : ads_androidAdUnitId;
    PreparePrimaryAd();
    if (secondaryNetwork) {
        secondaryNetwork->Initialize({ads_gameId, ads_testMode, ads_enablePerPlacementMode},
                                     WhileAlive([this](const platform::AdInitResult& result) {
                                         OnSecondaryInitialized(result);
                                     }));
    }
}

void AdsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    alive_.reset();
}

// If neither network has an ad ready, onPaid is dropped without being called and the player has to
// ask again.
void AdsManager::ShowAd(std::function<void()> onPaid) {
    auto payment = std::make_shared<Payment>(Payment{std::move(onPaid)});
    if (primary_rewardedAd && primary_rewardedAd->IsLoaded()) {
        // Set before Show, since the reward may be reported while Show is still running.
        primaryView_->payment = std::move(payment);
        // The ad moves out of the slot for the next one. Its own notices fill that slot through
        // PrepareAfter, and replacing an ad still held there would destroy it in the middle of its
        // call.
        shownPrimaryAd_ = std::move(primary_rewardedAd);
        shownPrimaryAd_->Show();
        return;
    }
    if (secondaryNetwork && secondaryNetwork->IsReady(ads_adUnitId)) {
        platform::AdShowListener listener;
        // The result and the completion notice can both report the same finished view; they share
        // this payment, so the second one pays nothing.
        listener.result = WhileAlive([this, payment](const platform::AdShowResult& result) {
            OnShowResult(*payment, result);
        });
        listener.completion = WhileAlive([this, payment](const std::string& adUnit, platform::AdShowCompletion state) {
            OnShowComplete(*payment, adUnit, state);
        });
        listener.failure = WhileAlive([this](const std::string& adUnit, const std::string& errorName,
                                             const std::string& message) { OnShowFailure(adUnit, errorName, message); });
        secondaryNetwork->Show(ads_adUnitId, std::move(listener));
        return;
    }
    Log::Info("Rewarded ad is not ready: the primary network has none loaded and the secondary placement " +
              ads_adUnitId + " is not ready");
    if (ToastManager::Instance) {
        ToastManager::Instance->ShowToast(
            LanguageManager::Instance->ChoiceKoEn("광고가 준비되지 않았습니다. 잠시 후에 시도해주세요.",
                                                  "Ad is not ready. Please try after."),
            2);
    }
}

// Creates the next ad with a fresh PrimaryView and starts loading it. The notices keep their view
// alive themselves, so they still reach the right payment after primaryView_ has passed to a later
// ad.
void AdsManager::PreparePrimaryAd() {
    if (!primaryNetwork) return;
    const std::string name = primaryNetwork->Name();
    auto view = std::make_shared<PrimaryView>();
    std::unique_ptr<platform::RewardedAd> ad = primaryNetwork->CreateRewardedAd(primary_rewardId);
    ad->OnAdLoaded = WhileAlive([name] { Log::Info(name + " rewarded ad loaded"); });
    ad->OnAdFailedToLoad = WhileAlive([name](const std::string& reason) {
        Log::Info(name + " rewarded ad failed to load: " + reason);
    });
    ad->OnUserEarnedReward = WhileAlive([this, name, view] {
        Log::Info(name + " rewarded ad complete");
        PrepareAfter(*view);
        if (view->payment) view->payment->Pay();
    });
    ad->OnAdClosed = WhileAlive([this, name, view] {
        Log::Info(name + " rewarded ad closed");
        PrepareAfter(*view);
    });
    ad->OnAdFailedToShow = WhileAlive([this, name, view](const std::string& reason) {
        Log::Error(name + " rewarded ad failed to show: " + reason);
        PrepareAfter(*view);
    });
    primary_rewardedAd = std::move(ad);
    primaryView_ = std::move(view);
    // Loading starts last, with the notices and both members in place, so that a notice arriving
    // during Load finds them ready.
    primary_rewardedAd->Load();
}

// Both ends of one view (reward, close) would prepare; the second would only throw the first's load away.
void AdsManager::PrepareAfter(PrimaryView& view) {
    if (view.nextPrepared) return;
    view.nextPrepared = true;
    PreparePrimaryAd();
}

// The placement is loaded only after a successful start; a failed one is just logged.
void AdsManager::OnSecondaryInitialized(const platform::AdInitResult& result) {
    if (result.status != platform::AdInitStatus::Success) {
        Log::Info(secondaryNetwork->Name() + " Initialization Failed: " + std::string(platform::ToString(result.status)) +
                  " - " + result.message);
        return;
    }
    Log::Info(secondaryNetwork->Name() + " initialization complete");
    LoadSecondaryPlacement();
}

void AdsManager::LoadSecondaryPlacement() {
    secondaryNetwork->Load(ads_adUnitId, WhileAlive([](const platform::AdLoadResult& result) {
        if (result.status == platform::AdLoadStatus::Loaded) {
            Log::Info("Ad Loaded: " + result.adUnit);
        } else {
            Log::Info("Error loading Ad Unit " + result.adUnit + ": " + std::string(platform::ToString(result.status)) +
                      " - " + result.message);
        }
    }));
}

// Only a view completed to its end pays. Skipped, failed and unready views pay nothing, yet the
// placement is loaded again after each of them.
void AdsManager::OnShowResult(Payment& payment, const platform::AdShowResult& result) {
    switch (result.outcome) {
        case platform::AdShowOutcome::Completed:
            Log::Info("The ad was successfully shown.");
            payment.Pay();
            break;
        case platform::AdShowOutcome::Skipped:
            Log::Info("The ad was skipped before reaching the end.");
            break;
        case platform::AdShowOutcome::Failed:
        case platform::AdShowOutcome::NotReady:
            Log::Error("The ad failed to be shown.");
            break;
    }
    LoadSecondaryPlacement();
}

// Pays only for the placement this manager uses, and only if the ad was watched to the end.
void AdsManager::OnShowComplete(Payment& payment, const std::string& adUnit, platform::AdShowCompletion state) {
    if (adUnit == ads_adUnitId && state == platform::AdShowCompletion::Completed) {
        Log::Info(secondaryNetwork->Name() + " rewarded ad complete");
        payment.Pay();
    }
    LoadSecondaryPlacement();
}

// Takes no payment, as a failed view never earns one.
void AdsManager::OnShowFailure(const std::string& adUnit, const std::string& errorName, const std::string& message) {
    Log::Info("Error showing Ad Unit " + adUnit + ": " + errorName + " - " + message);
    LoadSecondaryPlacement();
}

}  // namespace game
