/*
 * Checks the life of a purchase from the sheet to the listener, including what survives when the
 * store object is destroyed halfway. A purchase waits on the sheet until it is completed,
 * cancelled or failed; the outcome is then posted to the queue and reaches the listener when the
 * test runs that queue. Completed purchases are also recorded in the folder, so building a second
 * store over it plays the part of the next launch. A record counts as delivered once the listener
 * has answered Complete.
 */
#include "platform/StandInPurchases.h"

#include "PlatformTestFolder.h"

namespace platform::testing {
namespace {

constexpr const char* GEMS_1000 = "com.example.herofold.gem1000";
constexpr const char* GEMS_7500 = "com.example.herofold.gem7500";

class PurchasesTest : public PlatformTestFolder {
protected:
    // Each call builds a store over the same folder and queue, so a later call finds the
    // transactions an earlier store recorded.
    std::unique_ptr<StandInPurchases> Make() {
        auto store = std::make_unique<StandInPurchases>(
            folder, queue, std::vector<Product>{{GEMS_1000, "1,000 gems", "$0.99"}, {GEMS_7500, "7,500 gems", "$4.99"}});
        Listen(*store);
        return store;
    }
    void Listen(InAppPurchases& store) {
        store.SetListener([this](const Product& product) {
                              completed.push_back(product.id);
                              transactions.push_back(product.transactionId);
                              // Read at the moment of the handover, so a test can change the
                              // answer after the listener is set.
                              return answer;
                          },
                          [this](const Product& product, PurchaseFailureReason reason) {
                              failed.emplace_back(product.id, reason);
                          });
    }
    std::vector<std::string> completed;
    std::vector<std::string> transactions;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
};

TEST_F(PurchasesTest, CompletedPurchaseReachesTheListenerThroughTheQueueOnce) {
    auto store = Make();
    ASSERT_EQ(store->Products().size(), 2u);
    EXPECT_EQ(store->Products()[1].priceText, "$4.99");

    store->Purchase(GEMS_7500);
    ASSERT_TRUE(store->PendingPurchase().has_value());
    EXPECT_EQ(store->PendingPurchase()->title, "7,500 gems");
    queue.RunPending();
    // The purchase is still on the sheet, so running the queue hands nothing over.
    EXPECT_TRUE(completed.empty());

    store->CompletePurchase();
    EXPECT_FALSE(store->PendingPurchase().has_value());
    // Completing clears the sheet at once, but the handover waits for the queue.
    EXPECT_TRUE(completed.empty());
    queue.RunPending();
    EXPECT_EQ(completed, std::vector<std::string>{GEMS_7500});
    ASSERT_EQ(store->Transactions().size(), 1u);
    EXPECT_TRUE(store->Transactions()[0].delivered);

    completed.clear();
    Make();
    queue.RunPending();
    EXPECT_TRUE(completed.empty()) << "a delivered purchase is not handed over again";
}

TEST_F(PurchasesTest, PaidPurchaseNotYetHandedOverIsDeliveredAtTheNextLaunch) {
    {
        auto store = Make();
        store->Purchase(GEMS_1000);
        store->CompletePurchase();
        // Closed before the queue ran: the game never granted the gems.
    }
    // The store that posted the handover is gone by now; the queued work must neither call the
    // listener nor mark the purchase as delivered.
    queue.RunPending();
    EXPECT_TRUE(completed.empty());

    // Built without products and without a listener: the purchase has to come from the record
    // alone and has to wait until somebody can take it.
    auto store = std::make_unique<StandInPurchases>(folder, queue, std::vector<Product>{});
    queue.RunPending();
    EXPECT_TRUE(completed.empty()) << "kept until a listener is there";
    Listen(*store);
    Listen(*store);  // a listener set twice still gets it once
    queue.RunPending();
    EXPECT_EQ(completed, std::vector<std::string>{GEMS_1000}) << "even for a product no longer configured";
    EXPECT_TRUE(store->Transactions()[0].delivered);
}

TEST_F(PurchasesTest, PurchaseWhoseHandlerThrowsIsDeliveredAgain) {
    auto store = Make();
    int calls = 0;
    store->SetListener([&](const Product&) {
        // The exception must not escape RunPending, or the test would end there. The purchase
        // stays undelivered because no Complete was returned.
        if (++calls == 1) throw std::runtime_error("crashed while granting");
        return PurchaseProcessingResult::Complete;
    }, nullptr);
    store->Purchase(GEMS_1000);
    store->CompletePurchase();
    queue.RunPending();
    EXPECT_FALSE(store->Transactions()[0].delivered);
    // Setting a listener again is enough to have undelivered purchases handed over, without
    // building a new store.
    store->SetListener([&](const Product&) {
        ++calls;
        return PurchaseProcessingResult::Complete;
    }, nullptr);
    queue.RunPending();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(store->Transactions()[0].delivered);
}

// A game that could not keep the grant yet answers Pending: the purchase comes again, with the same
// transaction id, at the next launch, until it is answered Complete.
TEST_F(PurchasesTest, PurchaseAnsweredPendingIsHandedOverAgainWithItsTransactionId) {
    answer = PurchaseProcessingResult::Pending;
    {
        auto store = Make();
        store->Purchase(GEMS_7500);
        store->CompletePurchase();
        queue.RunPending();
        EXPECT_FALSE(store->Transactions()[0].delivered);
    }
    answer = PurchaseProcessingResult::Complete;
    auto store = Make();
    queue.RunPending();
    // Once answered Pending by the first store's listener and once answered Complete by the
    // second's.
    EXPECT_EQ(completed, (std::vector<std::string>{GEMS_7500, GEMS_7500}));
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_FALSE(transactions[0].empty());
    // The stable id lets a game recognise a purchase it has already granted when it comes a second
    // time.
    EXPECT_EQ(transactions[0], transactions[1]);
    EXPECT_TRUE(store->Transactions()[0].delivered);
}

TEST_F(PurchasesTest, EveryFailureReachesTheListenerAndPaysNothing) {
    auto store = Make();
    store->Purchase(GEMS_1000);
    store->CancelPurchase();
    store->Purchase(GEMS_1000);
    store->FailPurchase(PurchaseFailureReason::PaymentDeclined);
    store->Purchase("com.example.herofold.gem999");
    store->Purchase(GEMS_1000);
    // Refused with ExistingPurchasePending; the GEMS_1000 purchase stays on the sheet.
    store->Purchase(GEMS_7500);  // while the first is on the sheet
    store->SetFailures({PurchaseFailureReason::PurchasingUnavailable});
    // GEMS_1000 is still on the sheet, yet the answer is PurchasingUnavailable, so a forced
    // failure takes precedence over the check for a pending purchase.
    store->Purchase(GEMS_7500);
    // Cancels the GEMS_1000 purchase from before, not the GEMS_7500 one that was just refused.
    store->CancelPurchase();
    // SetFailures replaces the whole set, so failWith is empty again and the next purchase reaches
    // the sheet, to fail only when it is confirmed.
    store->SetFailures({.confirmFailsWith = PurchaseFailureReason::SignatureInvalid});
    store->Purchase(GEMS_1000);
    store->CompletePurchase();
    EXPECT_TRUE(failed.empty());
    queue.RunPending();
    using R = PurchaseFailureReason;
    // The failures arrive in the order in which they happened, one for each of the seven attempts.
    EXPECT_EQ(failed, (std::vector<std::pair<std::string, R>>{{GEMS_1000, R::UserCancelled},
                                                              {GEMS_1000, R::PaymentDeclined},
                                                              {"com.example.herofold.gem999", R::ProductUnavailable},
                                                              {GEMS_7500, R::ExistingPurchasePending},
                                                              {GEMS_7500, R::PurchasingUnavailable},
                                                              {GEMS_1000, R::UserCancelled},
                                                              {GEMS_1000, R::SignatureInvalid}}));
    EXPECT_FALSE(store->PendingPurchase().has_value());
    queue.RunPending();
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(store->Transactions().empty());
}

TEST_F(PurchasesTest, PurchaseThatCannotBeRecordedFailsInsteadOfBeingHandedOver) {
    auto store = Make();
    // Blocked after the store was built, so only writing the new transaction fails. Handing over
    // an unrecorded purchase would leave nothing to deliver again if the game closed too early.
    BlockFile(TransactionLog::FILE_NAME);
    store->Purchase(GEMS_1000);
    store->CompletePurchase();
    queue.RunPending();
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(failed, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                          {GEMS_1000, PurchaseFailureReason::Unknown}}));
}

TEST_F(PurchasesTest, DamagedPurchaseRecordIsKeptAside) {
    // This parses as JSON, but the id is a number instead of text, so the check has to look at the
    // fields as well as the syntax.
    WriteFile(TransactionLog::FILE_NAME, "{\"transactions\": [{\"id\": 5}]}");
    auto store = Make();
    EXPECT_TRUE(store->Transactions().empty());
    EXPECT_EQ(FilesStartingWith(std::string(TransactionLog::FILE_NAME) + ".corrupt-").size(), 1u);
}

}  // namespace
}  // namespace platform::testing
