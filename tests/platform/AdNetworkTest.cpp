/*
 * Exercises a rewarded-ad network whose views are ended by hand, first through its placement calls
 * and then through the ad objects built on it. A request returns at once and its answer waits on
 * the shared queue, so nothing is heard until RunPending; the helpers make the request, run the
 * queue and hand back the answer. The usual order is initialise, load, show, then end the open
 * view as completed, skipped or failed. View counts are stored in the test's folder under the
 * network's name, so a later instance can read them.
 */
#include "platform/StandInAdNetwork.h"
#include "platform/StandInAdObjectNetwork.h"

#include "PlatformTestFolder.h"

namespace platform::testing {
namespace {

constexpr const char* UNIT = "Rewarded_Android";

// Networks get the folder and queue of the base fixture, so two made with the same name in one
// test share their stored counts.
class AdNetworkTest : public PlatformTestFolder {
protected:
    std::unique_ptr<StandInAdNetwork> Make(bool requiresInitialize = true, const std::string& name = "secondary") {
        return std::make_unique<StandInAdNetwork>(folder, queue,
                                                  AdNetworkConfig{name, {UNIT, "Other_Unit"}, requiresInitialize});
    }
    // The default init turns test mode on and leaves loading to explicit Load calls. If no answer
    // comes in one queue run, value() throws and the test fails.
    AdInitResult Initialize(RewardedAdNetwork& network, AdNetworkInit init = {"1234567", true, true}) {
        std::optional<AdInitResult> answer;
        network.Initialize(init, [&](const AdInitResult& result) { answer = result; });
        queue.RunPending();
        return answer.value();
    }
    AdLoadResult Load(RewardedAdNetwork& network, const std::string& adUnit = UNIT) {
        std::optional<AdLoadResult> answer;
        network.Load(adUnit, [&](const AdLoadResult& result) { answer = result; });
        queue.RunPending();
        return answer.value();
    }
    // Shows and returns the answer given at once, or nothing when a view is pending.
    std::optional<AdShowResult> Show(RewardedAdNetwork& network, const std::string& adUnit = UNIT) {
        // The answer goes into a member, not a local, because for an open view it arrives after
        // this method has returned, when the test ends the view and runs the queue.
        network.Show(adUnit, {.result = [&](const AdShowResult& result) { shown = result; }});
        shown.reset();
        queue.RunPending();
        return shown;
    }
    std::optional<AdShowResult> shown;
};

TEST_F(AdNetworkTest, InitialisedNetworkLoadsShowsAndIsUsedUpByAView) {
    auto network = Make();
    std::optional<AdInitResult> initialised;
    network->Initialize({"1234567", true, true}, [&](const AdInitResult& result) { initialised = result; });
    // The initialisation's answer is still queued when Load is called, so the load is refused,
    // though the helper's queue run then delivers both answers.
    EXPECT_EQ(Load(*network).status, AdLoadStatus::NotInitialized) << "initialisation has not answered yet";
    ASSERT_TRUE(initialised.has_value());
    EXPECT_EQ(initialised->status, AdInitStatus::Success);

    std::optional<AdLoadResult> loaded;
    network->Load(UNIT, [&](const AdLoadResult& result) { loaded = result; });
    EXPECT_FALSE(network->IsReady(UNIT));
    EXPECT_FALSE(loaded.has_value());
    queue.RunPending();
    EXPECT_EQ(loaded->status, AdLoadStatus::Loaded);
    EXPECT_TRUE(network->IsReady(UNIT));
    EXPECT_FALSE(network->IsReady("Other_Unit"));

    EXPECT_FALSE(Show(*network).has_value());
    ASSERT_TRUE(network->PendingView().has_value());
    EXPECT_EQ(network->PendingView()->adUnit, UNIT);
    EXPECT_TRUE(network->PendingView()->testMode);
    // The ad is spent as soon as its view opens, not when the view ends.
    EXPECT_FALSE(network->IsReady(UNIT));

    // Ending the view closes it at once, but the outcome still waits for the queue.
    network->CompleteView();
    EXPECT_FALSE(network->PendingView().has_value());
    EXPECT_FALSE(shown.has_value());
    queue.RunPending();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->outcome, AdShowOutcome::Completed);
    EXPECT_EQ(shown->adUnit, UNIT);
    EXPECT_EQ(Show(*network)->outcome, AdShowOutcome::NotReady) << "a view uses the ad up";
}

TEST_F(AdNetworkTest, SheetEndsAViewWithEachOutcomeAndTheCountsAreKept) {
    struct Case {
        void (StandInAdNetwork::*end)();
        AdShowOutcome outcome;
        std::string errorName;
    };
    {
        // This network is gone at the end of the block, so the counts read below can only come
        // from the stored log.
        auto network = Make();
        Initialize(*network);
        for (const Case& c : {Case{&StandInAdNetwork::CompleteView, AdShowOutcome::Completed, ""},
                              Case{&StandInAdNetwork::SkipView, AdShowOutcome::Skipped, ""},
                              Case{&StandInAdNetwork::FailView, AdShowOutcome::Failed, "videoPlayerError"},
                              Case{&StandInAdNetwork::SkipView, AdShowOutcome::Skipped, ""}}) {
            Load(*network);
            ASSERT_FALSE(Show(*network).has_value());
            ((*network).*c.end)();
            queue.RunPending();
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(shown->outcome, c.outcome);
            EXPECT_EQ(shown->errorName, c.errorName);
            EXPECT_EQ(shown->message.empty(), c.errorName.empty());
        }
    }
    // Four views were opened: one completed, two skipped and one failed. A view that opens and
    // then fails counts as shown too, so 1 + 2 + 1 adds up to 4.
    const auto counts = Make()->Counts(UNIT);
    EXPECT_EQ(counts.shown, 4);
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(counts.skipped, 2);
    EXPECT_EQ(counts.failed, 1);
}

TEST_F(AdNetworkTest, RefusesWhatItCannotServe) {
    auto network = Make();
    EXPECT_EQ(Show(*network)->errorName, "notInitialized");
    EXPECT_EQ(Initialize(*network, {"", true, true}).status, AdInitStatus::InvalidArgument);
    EXPECT_EQ(Load(*network).status, AdLoadStatus::NotInitialized);

    Initialize(*network);
    EXPECT_EQ(Show(*network)->outcome, AdShowOutcome::NotReady);
    EXPECT_EQ(Load(*network, "Unknown_Unit").status, AdLoadStatus::InvalidAdUnit);
    const auto unknown = Show(*network, "Unknown_Unit");
    EXPECT_EQ(unknown->outcome, AdShowOutcome::Failed);
    EXPECT_EQ(unknown->errorName, "invalidAdUnit");

    Load(*network);
    Load(*network, "Other_Unit");
    // This view stays open, and that alone stops the next show, since Other_Unit is loaded and
    // ready.
    ASSERT_FALSE(Show(*network).has_value());
    const auto second = Show(*network, "Other_Unit");
    EXPECT_EQ(second->errorName, "alreadyShowing");
    EXPECT_TRUE(network->IsReady("Other_Unit")) << "a refused show keeps the ad";
}

TEST_F(AdNetworkTest, ForcedFailuresOfEachStep) {
    for (const auto forced : {AdInitStatus::InternalError, AdInitStatus::InvalidArgument,
                              AdInitStatus::AdBlockerDetected}) {
        auto network = Make();
        network->SetFailures({.initialize = forced});
        const auto result = Initialize(*network);
        EXPECT_EQ(result.status, forced);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(Load(*network).status, AdLoadStatus::NotInitialized);
    }
    auto network = Make();
    Initialize(*network);
    for (const auto forced : {AdLoadStatus::NoFill, AdLoadStatus::NetworkError, AdLoadStatus::Timeout,
                              AdLoadStatus::InternalError}) {
        network->SetFailures({.load = forced});
        EXPECT_EQ(Load(*network).status, forced);
        EXPECT_FALSE(network->IsReady(UNIT));
    }
    // SetFailures replaces the whole set, so the forced load status from the loop is gone and the
    // load below succeeds.
    network->SetFailures({.showFails = true});
    Load(*network);
    const auto failed = Show(*network);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->outcome, AdShowOutcome::Failed);
    EXPECT_EQ(failed->errorName, "videoPlayerError");
    // The ad is used up although no view opened. The attempt counts as failed but not as shown,
    // unlike FailView, which ends a view that was already open.
    EXPECT_FALSE(network->IsReady(UNIT));
    EXPECT_EQ(network->Counts(UNIT).failed, 1);
    EXPECT_EQ(network->Counts(UNIT).shown, 0);
}

TEST_F(AdNetworkTest, NetworkWithoutInitialisationLoadsAtOnceAndAutoLoadingLoadsEveryUnit) {
    auto primary = Make(false, "primary");
    EXPECT_EQ(Load(*primary).status, AdLoadStatus::Loaded);
    EXPECT_TRUE(primary->IsReady(UNIT));

    auto secondary = Make();
    // With both flags off, initialisation loads the units by itself: both are ready though Load is
    // not called.
    Initialize(*secondary, {"1234567", false, false});
    EXPECT_TRUE(secondary->IsReady(UNIT));
    EXPECT_TRUE(secondary->IsReady("Other_Unit"));
    Show(*secondary);
    EXPECT_FALSE(secondary->PendingView()->testMode);
}

// A placement network's view ends in one or two notices, as it is told to; the completion of "both"
// comes one queue run after the result, as by another road.
TEST_F(AdNetworkTest, ViewEndsWithTheNoticesTheNetworkIsToldToSend) {
    struct Case {
        AdShowNotices notices;
        bool skip;
        std::vector<std::string> firstRun, secondRun;
    };
    for (const Case& c : {Case{AdShowNotices::Both, false, {"result completed"}, {"completion completed"}},
                          Case{AdShowNotices::Both, true, {"result skipped"}, {"completion skipped"}},
                          Case{AdShowNotices::ResultOnly, false, {"result completed"}, {}},
                          Case{AdShowNotices::CompletionOnly, false, {"completion completed"}, {}}}) {
        auto network = Make();
        network->SetFailures({.skipsViews = c.skip, .showNotices = c.notices});
        Initialize(*network);
        Load(*network);
        std::vector<std::string> heard;
        network->Show(UNIT, {.result = [&](const AdShowResult& r) { heard.push_back("result " + std::string(ToString(r.outcome))); },
                             .completion = [&](const std::string&, AdShowCompletion state) {
                                 heard.push_back("completion " + std::string(ToString(state)));
                             }});
        // With skip set, the network has already ended the view within Show, so there is none left
        // to complete.
        if (!c.skip) network->CompleteView();
        EXPECT_FALSE(network->PendingView().has_value());
        queue.RunPending();
        EXPECT_EQ(heard, c.firstRun);
        heard.clear();
        // A completion that follows a result comes in this second run; one sent alone has already
        // come in the first.
        queue.RunPending();
        EXPECT_EQ(heard, c.secondRun);
    }
}

TEST_F(AdNetworkTest, FailedShowIsToldAsResultAndFailure) {
    auto network = Make();
    Initialize(*network);
    std::vector<std::string> heard;
    AdShowListener listener{.result = [&](const AdShowResult& r) { heard.push_back(std::string(ToString(r.outcome))); },
                            .completion = [&](const std::string&, AdShowCompletion) { heard.push_back("completion"); },
                            .failure = [&](const std::string&, const std::string& error, const std::string& message) {
                                heard.push_back(error);
                                EXPECT_FALSE(message.empty());
                            }};
    // Nothing is loaded yet, so this show is refused. Its outcome and its error name read the
    // same, which is why the expected list begins with notReady twice.
    network->Show(UNIT, listener);
    network->SetFailures({.showFails = true});
    Load(*network);
    network->Show(UNIT, listener);
    queue.RunPending();
    queue.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"notReady", "notReady", "failed", "videoPlayerError"}));
}

// The primary network's ad objects: the placement's answers become the ad's own notices.
TEST_F(AdNetworkTest, AdObjectLoadsOnceAndTellsHowItsOneViewEnded) {
    StandInAdObjectNetwork primary(folder, queue, "primary", {UNIT});
    struct Case {
        void (StandInAdNetwork::*end)();
        AdShowNotices notices;
        std::vector<std::string> heard;
    };
    // The reward follows a completed view whichever notices arrive, and is given once even when
    // both do. A skipped view only closes, and a failed one reports the failure without closing.
    for (const Case& c : {Case{&StandInAdNetwork::CompleteView, AdShowNotices::Both, {"loaded", "reward", "closed"}},
                          Case{&StandInAdNetwork::CompleteView, AdShowNotices::CompletionOnly, {"loaded", "reward", "closed"}},
                          Case{&StandInAdNetwork::SkipView, AdShowNotices::Both, {"loaded", "closed"}},
                          Case{&StandInAdNetwork::FailView, AdShowNotices::Both, {"loaded", "failed to show"}}}) {
        primary.Network().SetFailures({.showNotices = c.notices});
        std::vector<std::string> heard;
        auto ad = primary.CreateRewardedAd(UNIT);
        ad->OnAdLoaded = [&] { heard.push_back("loaded"); };
        ad->OnUserEarnedReward = [&] { heard.push_back("reward"); };
        ad->OnAdClosed = [&] { heard.push_back("closed"); };
        ad->OnAdFailedToShow = [&](const std::string&) { heard.push_back("failed to show"); };
        ad->Load();
        EXPECT_FALSE(ad->IsLoaded());
        queue.RunPending();
        ASSERT_TRUE(ad->IsLoaded());
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded()) << "an ad object shows once";
        ASSERT_TRUE(primary.Network().PendingView().has_value());
        (primary.Network().*c.end)();
        // The queue runs twice because with Both the completion comes one run after the result; a
        // second reward or close would be heard only then.
        queue.RunPending();
        queue.RunPending();
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(AdNetworkTest, AdObjectThatCannotLoadOrIsGoneSaysSoOrNothing) {
    StandInAdObjectNetwork primary(folder, queue, "primary", {UNIT});
    primary.Network().SetFailures({.load = AdLoadStatus::NoFill});
    auto ad = primary.CreateRewardedAd(UNIT);
    std::string reason;
    ad->OnAdFailedToLoad = [&](const std::string& why) { reason = why; };
    ad->Load();
    queue.RunPending();
    EXPECT_NE(reason.find("noFill"), std::string::npos);
    EXPECT_FALSE(ad->IsLoaded());

    // An empty set lifts the forced NoFill, so the silence checked below is due to the destroyed
    // ad and not to a failed load.
    primary.Network().SetFailures({});
    bool heard = false;
    auto dropped = primary.CreateRewardedAd(UNIT);
    dropped->OnAdLoaded = [&] { heard = true; };
    dropped->Load();
    // The load's answer is still on its way when the ad is destroyed, and it must neither reach
    // the dead object nor call its handler.
    dropped.reset();
    queue.RunPending();
    EXPECT_FALSE(heard) << "a destroyed ad sends nothing";
}

// The name becomes part of the log's file name, so the constructor throws on an empty name, on
// path characters, on a space, and on 33 characters even when they are plain letters.
TEST_F(AdNetworkTest, NameMustBeUsableAsAFileName) {
    for (const std::string& name : {std::string(), std::string("../escape"), std::string("a b"), std::string(33, 'n')}) {
        EXPECT_THROW(Make(true, name), std::invalid_argument) << name;
    }
}

TEST_F(AdNetworkTest, DamagedViewLogIsKeptAside) {
    // The array is cut off and cannot be parsed. The network must start from zero counts and keep
    // the old content in one file with a .corrupt- name.
    WriteFile("rewarded-ads-secondary.json", "[1, 2");
    auto network = Make();
    EXPECT_EQ(network->Counts(UNIT).shown, 0);
    EXPECT_EQ(FilesStartingWith("rewarded-ads-secondary.json.corrupt-").size(), 1u);
}

}  // namespace
}  // namespace platform::testing
