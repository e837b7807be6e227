/*
 * Turns the answers of one network placement into the notices of a single-use ad. Show can bring
 * both a result and a completion, and ended_ lets only the first of them through. The network's
 * callbacks hold a weak pointer to alive_ and give up once the ad is gone.
 */
#include "platform/StandInRewardedAd.h"

#include <type_traits>
#include <utility>

#include "platform/StandInAdNetwork.h"

namespace platform {

namespace {

// A copy, so a notice that replaces or destroys the ad does not pull the running function from under itself.
template <typename... Args>
void Notify(std::function<void(Args...)> notice, std::type_identity_t<Args>... args) {
    // type_identity_t keeps the arguments out of deduction, so Args comes from the notice alone
    // and the arguments convert to what it takes.
    if (notice) notice(args...);
}

}  // namespace

StandInRewardedAd::StandInRewardedAd(StandInAdNetwork& network, std::string adUnit)
    : network_(network), adUnit_(std::move(adUnit)) {}

void StandInRewardedAd::Load() {
    network_.Load(adUnit_, [this, alive = std::weak_ptr<bool>(alive_)](const AdLoadResult& result) {
        if (!alive.lock()) return;
        if (result.status == AdLoadStatus::Loaded) {
            loaded_ = true;
            Notify(OnAdLoaded);
        } else {
            Notify(OnAdFailedToLoad, result.message);
        }
    });
}

void StandInRewardedAd::Show() {
    if (shown_) {
        FailedToShow("this ad was shown already");
        return;
    }
    // Set before the outcome is known, so a view that fails also uses up the ad.
    shown_ = true;
    const std::weak_ptr<bool> alive = alive_;
    AdShowListener listener;
    listener.result = [this, alive](const AdShowResult& result) {
        if (!alive.lock()) return;
        // A skipped view closes the ad like a completed one, but earns no reward.
        if (result.outcome == AdShowOutcome::Completed || result.outcome == AdShowOutcome::Skipped) {
            Ended(result.outcome == AdShowOutcome::Completed);
        } else {
            FailedToShow(result.message.empty() ? std::string(ToString(result.outcome)) : result.message);
        }
    };
    listener.completion = [this, alive](const std::string&, AdShowCompletion state) {
        if (alive.lock()) Ended(state == AdShowCompletion::Completed);
    };
    network_.Show(adUnit_, std::move(listener));
}

void StandInRewardedAd::Ended(bool earned) {
    if (ended_) return;
    ended_ = true;
    // The reward notice may destroy the ad, so a local copy of the pointer tells whether
    // OnAdClosed can still be read.
    const std::weak_ptr<bool> alive = alive_;
    if (earned) Notify(OnUserEarnedReward);
    if (alive.lock()) Notify(OnAdClosed);
}

void StandInRewardedAd::FailedToShow(const std::string& reason) {
    if (ended_) return;
    ended_ = true;
    Notify(OnAdFailedToShow, reason);
}

}  // namespace platform
