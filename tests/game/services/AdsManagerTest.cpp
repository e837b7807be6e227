#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/services/AdIds.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ToastManager.h"
#include "platform/StandInAdNetwork.h"
#include "platform/StandInAdObjectNetwork.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using platform::AdInitStatus;
using platform::AdLoadStatus;
using platform::AdNetworkFailures;

constexpr const char* PLACEMENT = AdIds::SECONDARY_ANDROID_PLACEMENT;
constexpr const char* REWARD_UNIT = AdIds::PRIMARY_ANDROID_AD_UNIT;
constexpr const char* NOT_READY = "Ad is not ready. Please try after.";
constexpr int FREE_GEMS = 17;  // a support item priced in ads that grants gems

// One set-up of both networks. The defaults mean two networks present and nothing failing, so a
// test names just the fields it changes.
struct Networks {
    const char* name = "";
    const char* logged = "";  // a line the failures leave in the log
    AdNetworkFailures primary{};
    AdNetworkFailures secondary{};
    bool present = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Networks& networks, std::ostream* out) { *out << networks.name; }

// The real main scene with the two stand-in networks, told to fail as each test needs before the
// manager first asks them.
class AdsManagerTest : public testing::Test {
protected:
    // The lambda fills primary and secondary while field is being built. That works because those
    // members are declared before field and so exist by then.
    explicit AdsManagerTest(Networks networks = {})
        : folder_(std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "ads-manager-test"),
          field({.services = [this, networks](engine::Engine& engine, MainScene::Services& services) {
              std::filesystem::remove_all(folder_);
              std::filesystem::create_directories(folder_);
              primary = std::make_unique<platform::StandInAdObjectNetwork>(folder_, engine.mainThread(), "primary",
                                                                           AdIds::PrimaryAdUnits());
              secondary = std::make_unique<platform::StandInAdNetwork>(
                  folder_, engine.mainThread(),
                  platform::AdNetworkConfig{"secondary", AdIds::SecondaryPlacements(), true});
              primary->Network().SetFailures(networks.primary);
              secondary->SetFailures(networks.secondary);
              // The networks exist even when the scene is given none, so a test can still ask them
              // for a pending view.
              if (!networks.present) return;
              services.primaryAds = primary.get();
              services.secondaryAds = secondary.get();
          }}) {
        field.RunFrames(3);  // initialised and loaded
    }
    ~AdsManagerTest() override { std::filesystem::remove_all(folder_); }

    // Asks for an ad; what it pays is counted in paid.
    void Request() {
        // Counting, where a flag would do for one payment, lets a double payment show up as 2.
        AdsManager::Instance->ShowAd([this] { ++paid; });
    }
    platform::StandInAdNetwork& Primary() { return primary->Network(); }
    static std::string Toast() { return ToastManager::Instance->toastText->text(); }

    std::string Logged() const { return log.Text(); }

    LogCapture log;
    std::filesystem::path folder_;
    std::unique_ptr<platform::StandInAdObjectNetwork> primary;
    std::unique_ptr<platform::StandInAdNetwork> secondary;
    // Declared after the networks so that it is destroyed first: the scene holds bare pointers to
    // them.
    MainSceneHarness field;
    int paid = 0;
};

TEST_F(AdsManagerTest, WithBothReadyThePrimaryAdIsShownAndPaysOnceAfterRewardAndClose) {
    // The secondary ad must be ready too, or showing the primary one would not prove that it is
    // preferred.
    ASSERT_TRUE(secondary->IsReady(PLACEMENT));
    Request();
    ASSERT_TRUE(Primary().PendingView().has_value());
    EXPECT_EQ(Primary().PendingView()->adUnit, REWARD_UNIT);
    EXPECT_FALSE(secondary->PendingView().has_value());
    EXPECT_TRUE(secondary->IsReady(PLACEMENT)) << "the secondary network was not asked";

    Primary().CompleteView();  // the reward is earned, then the ad is closed
    field.RunFrames(3);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(secondary->Counts(PLACEMENT).shown, 0);

    Request();
    ASSERT_TRUE(Primary().PendingView().has_value()) << "the next primary ad was prepared";
    Primary().CompleteView();
    field.RunFrames(3);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(Primary().Counts(REWARD_UNIT).completed, 2);
}

// The primary network has no fill, so every request goes to the secondary placement.
class SecondaryOnlyTest : public AdsManagerTest {
protected:
    SecondaryOnlyTest() : AdsManagerTest({.primary = {.load = AdLoadStatus::NoFill}}) {}
};

TEST_F(SecondaryOnlyTest, FinishedViewReportedByResultAndCompletionPaysOnce) {
    for (const auto notices : {platform::AdShowNotices::Both, platform::AdShowNotices::ResultOnly,
                               platform::AdShowNotices::CompletionOnly}) {
        paid = 0;
        secondary->SetFailures({.showNotices = notices});
        Request();
        ASSERT_TRUE(secondary->PendingView().has_value());
        secondary->CompleteView();
        field.RunFrames(3);
        EXPECT_EQ(paid, 1) << platform::AD_SHOW_NOTICES_NAMES[static_cast<int>(notices)].name;
        // The log line goes with the result notice, so a view reported by completion alone is not
        // held to it.
        if (notices != platform::AdShowNotices::CompletionOnly) {
            EXPECT_NE(Logged().find("[info] The ad was successfully shown."), std::string::npos);
        }
        EXPECT_TRUE(secondary->IsReady(PLACEMENT)) << "the placement is loaded again";
    }
}

TEST_F(SecondaryOnlyTest, LateCompletionOfAnEarlierViewDoesNotPayTheNextRequest) {
    Request();
    secondary->CompleteView();
    field.RunFrames(1);  // the result arrives: the first request is paid
    ASSERT_EQ(paid, 1);

    bool secondPaid = false;
    // A separate flag tells the second callback from the first: if the late notice were matched to
    // the newest request, this would turn true while paid stayed at 1.
    AdsManager::Instance->ShowAd([&] { secondPaid = true; });  // nothing ready yet: refused
    EXPECT_EQ(Toast(), NOT_READY);
    field.RunFrames(3);  // the first view's completion arrives
    EXPECT_FALSE(secondPaid);
    EXPECT_EQ(paid, 1);
}

// The whole road from a shop row priced in ads: the item is bought once for a view told twice.
TEST_F(SecondaryOnlyTest, ItemPricedInAdsIsBoughtOnceForAViewToldTwice) {
    ShopItem& row = *ShopManager::Instance->GetShopItemByIndex(FREE_GEMS);
    // Makes sure the index still points at the intended row, since the steps below mean nothing
    // for an item with another price type.
    ASSERT_EQ(field.game().ItemProfiles[FREE_GEMS].Name, "ITEM_FREE_GEMS");
    ASSERT_EQ(field.game().ItemProfiles[FREE_GEMS].PriceType, ImprovementItemPriceType::AdPrice);
    const int64_t gems = field.game().Gem();
    row.itemPurchaseButton->onClick.Invoke();
    field.RunFrames(1);
    if (ConfirmationDialog::Instance->IsShown()) ConfirmationDialog::Instance->yesButton->onClick.Invoke();
    ASSERT_TRUE(secondary->PendingView().has_value());
    secondary->CompleteView();
    field.RunFrames(5);
    EXPECT_EQ(field.game().Gem(), gems + field.game().ItemProfiles[FREE_GEMS].Gem);
    EXPECT_EQ(field.game().ItemProfiles[FREE_GEMS].Level, 1);
}

TEST_F(SecondaryOnlyTest, SkippedOrFailedViewPaysNothingAndLoadsAgain) {
    // Pointers to member functions let one body run both endings. paid is not reset between them,
    // as it must stay 0 throughout.
    for (const auto end : {&platform::StandInAdNetwork::SkipView, &platform::StandInAdNetwork::FailView}) {
        Request();
        ASSERT_TRUE(secondary->PendingView().has_value());
        ((*secondary).*end)();
        field.RunFrames(3);
        EXPECT_EQ(paid, 0);
        EXPECT_TRUE(secondary->IsReady(PLACEMENT));
    }
    // Here the show itself fails, so there is no view for the test to end before the frames run.
    secondary->SetFailures({.showFails = true});
    Request();
    field.RunFrames(3);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(secondary->IsReady(PLACEMENT));
    const std::string logged = Logged();
    EXPECT_NE(logged.find("[info] The ad was skipped before reaching the end."), std::string::npos);
    EXPECT_NE(logged.find("[error] The ad failed to be shown."), std::string::npos);
    EXPECT_NE(logged.find("[info] Error showing Ad Unit Rewarded_Android: videoPlayerError - "), std::string::npos);
}

TEST_F(AdsManagerTest, SkippedPrimaryViewPaysNothingAndPreparesTheNextAd) {
    Primary().SetFailures({.skipsViews = true});
    Request();
    field.RunFrames(3);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Primary().Counts(REWARD_UNIT).skipped, 1);
    // Without the failure the next view stays open, and its presence proves that another ad was
    // prepared after the skip.
    Primary().SetFailures({});
    Request();
    EXPECT_TRUE(Primary().PendingView().has_value());
}

// With no ad anywhere the player is told, and nothing is paid.
class NoAdTest : public AdsManagerTest, public testing::WithParamInterface<Networks> {
protected:
    // GetParam is static and GoogleTest sets the parameter before it builds the fixture, so it can
    // be read while the base is still being constructed.
    NoAdTest() : AdsManagerTest(GetParam()) {}
};

TEST_P(NoAdTest, RequestShowsTheToastAndPaysNothing) {
    Request();
    EXPECT_EQ(Toast(), NOT_READY);
    EXPECT_FALSE(Primary().PendingView().has_value());
    EXPECT_FALSE(secondary->PendingView().has_value());
    // Gives a late callback time to show: a request refused with the toast must not be remembered
    // and paid afterwards.
    field.RunFrames(120);
    EXPECT_EQ(paid, 0);
    EXPECT_NE(Logged().find(GetParam().logged), std::string::npos) << Logged();
}

// Three ways to have no ad: the scene gets no networks, the secondary fails to start, or both fail
// to load. The last argument makes the case name part of the test's name, so names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Networks, NoAdTest,
    testing::Values(Networks{.name = "Absent", .logged = "[info] Rewarded ad is not ready", .present = false},
                    Networks{.name = "NoFillAndFailedStart",
                             .logged = "[info] secondary Initialization Failed: internalError - ",
                             .primary = {.load = AdLoadStatus::NoFill},
                             .secondary = {.initialize = AdInitStatus::InternalError}},
                    Networks{.name = "LoadErrors",
                             .logged = "[info] Error loading Ad Unit Rewarded_Android: noFill - ",
                             .primary = {.load = AdLoadStatus::NetworkError},
                             .secondary = {.load = AdLoadStatus::NoFill}}),
    [](const testing::TestParamInfo<Networks>& info) { return std::string(info.param.name); });

// A view still on screen when the scene goes must not pay into the scene that is gone.
TEST_F(AdsManagerTest, ViewEndingAfterTheSceneWasReplacedPaysNothing) {
    Request();
    ASSERT_TRUE(Primary().PendingView().has_value());
    field.engine().LoadScene(MainScene::NAME);
    // The frames let the old scene be replaced before its view is completed. The network outlives
    // it because the fixture owns it.
    field.RunFrames(2);
    Primary().CompleteView();
    field.RunFrames(3);
    // The counter lives in the fixture, outside the scene, so a stray callback would still be
    // counted.
    EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace game
