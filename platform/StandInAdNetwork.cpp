/*
 * Decides how each request ends at the moment of the call and posts the answer through replies_.
 * Initialize and Load change what is ready only inside that posted answer, while Show takes the ad
 * out of ready_ at once. A started view waits in pendingView_ with its listener beside it until
 * EndView takes both and hands them to AnswerShow, which picks the notices to send. At most one
 * view is pending at a time, whatever its ad unit.
 */
#include "platform/StandInAdNetwork.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Returns its argument so that the constructor can check the name while initialising views_,
// before the log is given it.
const std::string& CheckedName(const std::string& name) {
    const bool valid = !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    if (!valid) throw std::invalid_argument("ad network name \"" + name + "\" is not usable");
    return name;
}

}  // namespace

StandInAdNetwork::StandInAdNetwork(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue,
                                   AdNetworkConfig config)
    : config_(std::move(config)),
      views_(dataFolder, CheckedName(config_.name)),
      failures_(AdNetworkFailures::FromSettings(dataFolder, config_.name)),
      replies_(queue) {}

void StandInAdNetwork::Initialize(const AdNetworkInit& init, InitCallback done) {
    // A forced failure takes precedence; the empty game id is looked at only when none is set.
    AdInitResult result{failures_.initialize, {}};
    if (result.status == AdInitStatus::Success && init.gameId.empty()) result.status = AdInitStatus::InvalidArgument;
    if (result.status != AdInitStatus::Success) {
        result.message = config_.name + " could not start (" + std::string(ToString(result.status)) + ")";
    }
    replies_.Post([this, done = std::move(done), result, init] {
        if (result.status == AdInitStatus::Success) {
            initialized_ = true;
            testMode_ = init.testMode;
            // Every unit becomes ready before done runs, so that callback can already show one.
            // These units get no load answer of their own, and a forced load failure leaves them
            // unready.
            if (!init.perPlacementLoading && failures_.load == AdLoadStatus::Loaded) {
                ready_.insert(config_.adUnits.begin(), config_.adUnits.end());
            }
        }
        if (done) done(result);
    });
}

// Missing initialisation or an unknown unit overrides a forced status. The status is fixed here,
// so where initialisation is required, a load sent before Initialize has answered is refused even
// though its own answer comes later.
void StandInAdNetwork::Load(const std::string& adUnit, LoadCallback done) {
    AdLoadResult result{adUnit, failures_.load, {}};
    if (!IsInitialized()) {
        result.status = AdLoadStatus::NotInitialized;
    } else if (!Serves(adUnit)) {
        result.status = AdLoadStatus::InvalidAdUnit;
    }
    if (result.status != AdLoadStatus::Loaded) {
        result.message = config_.name + " has no ad for " + adUnit + " (" + std::string(ToString(result.status)) + ")";
    }
    replies_.Post([this, done = std::move(done), result] {
        // Marked ready before the callback, which may therefore show the ad. ready_ is a set, so
        // loading a unit twice still gives one view.
        if (result.status == AdLoadStatus::Loaded) ready_.insert(result.adUnit);
        if (done) done(result);
    });
}

bool StandInAdNetwork::IsReady(const std::string& adUnit) const {
    return IsInitialized() && ready_.count(adUnit) > 0;
}

// The order of the checks decides the error: a second show during a view answers alreadyShowing
// even if its unit is also not ready. These refusals leave ready_ and the running view alone, so a
// loaded ad can be shown later.
void StandInAdNetwork::Show(const std::string& adUnit, AdShowListener listener) {
    AdShowResult result{adUnit, AdShowOutcome::Failed, {}, {}};
    if (!IsInitialized()) {
        result.errorName = "notInitialized";
    } else if (!Serves(adUnit)) {
        result.errorName = "invalidAdUnit";
    } else if (pendingView_) {
        result.errorName = "alreadyShowing";
    } else if (!IsReady(adUnit)) {
        result.outcome = AdShowOutcome::NotReady;
        result.errorName = "notReady";
    } else if (failures_.showFails) {
        // A forced failure still uses the ad up, and the log gets an end without a shown view.
        ready_.erase(adUnit);
        views_.RecordEnd(adUnit, AdShowOutcome::Failed);
        result.errorName = "videoPlayerError";
    } else {
        ready_.erase(adUnit);
        views_.RecordShown(adUnit);
        pendingView_ = PendingAdView{++viewsStarted_, adUnit, testMode_};
        // The listener must be stored before SkipView, which answers through it. The return skips
        // the answer below because EndView gives it.
        pendingListener_ = std::move(listener);
        if (failures_.skipsViews) SkipView();
        return;
    }
    AnswerShow(std::move(listener), std::move(result));
}

// Without a pending view this does nothing, so closing the sheet twice gives one answer. The
// unit's name is copied first because the reset destroys it.
void StandInAdNetwork::EndView(AdShowOutcome outcome, std::string errorName) {
    if (!pendingView_) return;
    const std::string adUnit = pendingView_->adUnit;
    pendingView_.reset();
    views_.RecordEnd(adUnit, outcome);
    AnswerShow(std::exchange(pendingListener_, {}), {adUnit, outcome, std::move(errorName), {}});
}

void StandInAdNetwork::AnswerShow(AdShowListener listener, AdShowResult result) {
    if (!result.errorName.empty()) {
        result.message = config_.name + " could not show " + result.adUnit + " (" + result.errorName + ")";
    }
    engine::Log::Info(config_.name + ": view of " + result.adUnit + " " + std::string(ToString(result.outcome)));
    const bool ended = result.outcome == AdShowOutcome::Completed || result.outcome == AdShowOutcome::Skipped;
    const AdShowNotices notices = failures_.showNotices;
    // showNotices governs only views that ended. A completed view under ResultOnly sends the
    // result alone and under CompletionOnly the completion alone; a failed or not-ready show sends
    // result, then failure, under any setting.
    if (!ended || notices != AdShowNotices::CompletionOnly) {
        replies_.Post([done = listener.result, result] {
            if (done) done(result);
        });
    }
    if (!ended) {
        replies_.Post([failure = std::move(listener.failure), result] {
            if (failure) failure(result.adUnit, result.errorName, result.message);
        });
        return;
    }
    if (notices == AdShowNotices::ResultOnly) return;
    const AdShowCompletion state =
        result.outcome == AdShowOutcome::Completed ? AdShowCompletion::Completed : AdShowCompletion::Skipped;
    auto answer = [completion = std::move(listener.completion), adUnit = result.adUnit, state] {
        if (completion) completion(adUnit, state);
    };
    if (notices == AdShowNotices::CompletionOnly) {
        replies_.Post(std::move(answer));
        return;
    }
    // The completion comes by another road than the result, one queue run later.
    replies_.Post([this, answer = std::move(answer)]() mutable { replies_.Post(std::move(answer)); });
}

bool StandInAdNetwork::Serves(const std::string& adUnit) const {
    return std::find(config_.adUnits.begin(), config_.adUnits.end(), adUnit) != config_.adUnits.end();
}

}  // namespace platform
