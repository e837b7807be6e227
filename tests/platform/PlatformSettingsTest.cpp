#include "platform/PlatformSettings.h"

#include "PlatformTestFolder.h"
#include "platform/StandInAdNetwork.h"
#include "platform/StandInGameServices.h"
#include "platform/StandInPurchases.h"
#include "platform/StandInReviewPrompt.h"

namespace platform::testing {
namespace {

using PlatformSettingsTest = PlatformTestFolder;

TEST_F(PlatformSettingsTest, EachServiceReadsItsFailuresFromTheSettingsFile) {
    // Each service has its own section, and the ad networks share one that is split again by
    // network name. The file has to be in place before the services below are built, because they
    // get nothing but the folder to find it by.
    WriteFile(PlatformSettings::FILE_NAME, R"({
        "gameServices": {"signIn": "networkError", "report": "timeoutError", "load": "internalError",
                         "open": "authenticationError", "commit": "badInputError", "read": "networkError"},
        "rewardedAds": {"primary": {"load": "noFill"},
                        "secondary": {"initialize": "adBlockerDetected", "showFails": true,
                                      "skipsViews": true, "showNotices": "completion"}},
        "purchases": {"failWith": "paymentDeclined", "confirmFailsWith": "duplicateTransaction"},
        "review": {"request": "playStoreNotFound", "launch": "errorLaunchingFlow"}
    })");
    const auto services = StandInGameServices(folder, queue, {}).Failures();
    EXPECT_EQ(services.signIn, SignInStatus::NetworkError);
    EXPECT_EQ(services.report, RequestStatus::TimeoutError);
    EXPECT_EQ(services.load, RequestStatus::InternalError);
    EXPECT_EQ(services.open, RequestStatus::AuthenticationError);
    EXPECT_EQ(services.commit, RequestStatus::BadInputError);
    EXPECT_EQ(services.read, RequestStatus::NetworkError);

    const auto primary = StandInAdNetwork(folder, queue, {"primary", {}, false}).Failures();
    EXPECT_EQ(primary.load, AdLoadStatus::NoFill);
    // The primary section sets only "load", so the other fields keep their defaults, and nothing
    // from the secondary section spills over.
    EXPECT_EQ(primary.initialize, AdInitStatus::Success);
    EXPECT_FALSE(primary.showFails);
    const auto secondary = StandInAdNetwork(folder, queue, {"secondary", {}, true}).Failures();
    EXPECT_EQ(secondary.initialize, AdInitStatus::AdBlockerDetected);
    EXPECT_TRUE(secondary.showFails);
    EXPECT_TRUE(secondary.skipsViews);
    EXPECT_EQ(secondary.showNotices, AdShowNotices::CompletionOnly);
    // With no "showNotices" in its section the primary network gives both notices, while
    // "completion" limits the secondary one to a single kind.
    EXPECT_EQ(primary.showNotices, AdShowNotices::Both);

    const auto purchases = StandInPurchases(folder, queue, {}).Failures();
    EXPECT_EQ(purchases.failWith, PurchaseFailureReason::PaymentDeclined);
    EXPECT_EQ(purchases.confirmFailsWith, PurchaseFailureReason::DuplicateTransaction);
    const auto review = StandInReviewPrompt(folder, queue).Failures();
    EXPECT_EQ(review.request, ReviewErrorCode::PlayStoreNotFound);
    EXPECT_EQ(review.launch, ReviewErrorCode::ErrorLaunchingFlow);
}

TEST_F(PlatformSettingsTest, UnknownValuesAndBrokenFilesLeaveTheServicesWorking) {
    // Four kinds of unusable value: an unknown word, a number where a word belongs, a word where a
    // boolean belongs, and an array where a section object belongs. Each falls back to its default
    // instead of throwing.
    WriteFile(PlatformSettings::FILE_NAME, R"({"gameServices": {"signIn": "explode", "open": 3},
                                              "purchases": {"failWith": "nonsense"},
                                              "rewardedAds": {"primary": {"showFails": "yes"}},
                                              "review": []})");
    const auto services = StandInGameServices(folder, queue, {}).Failures();
    EXPECT_EQ(services.signIn, SignInStatus::Success);
    EXPECT_EQ(services.open, RequestStatus::Success);
    EXPECT_FALSE(StandInPurchases(folder, queue, {}).Failures().failWith.has_value());
    EXPECT_FALSE(StandInAdNetwork(folder, queue, {"primary", {}, false}).Failures().showFails);
    EXPECT_EQ(StandInReviewPrompt(folder, queue).Failures().request, ReviewErrorCode::NoError);

    // Text cut off in the middle, valid JSON that is not an object, and an empty file.
    for (const char* broken : {"{\"gameServices\": ", "[]", ""}) {
        WriteFile(PlatformSettings::FILE_NAME, broken);
        EXPECT_EQ(StandInGameServices(folder, queue, {}).Failures().report, RequestStatus::Success);
        // Unlike the stores, which move a damaged file aside, reading the settings must not rename
        // or rewrite it.
        EXPECT_EQ(ReadFile(PlatformSettings::FILE_NAME), broken) << "the person's file is left alone";
    }
}

}  // namespace
}  // namespace platform::testing
