#pragma once
// A working stand-in store for the configured products. Purchase puts up a
// pending purchase that the purchase sheet ends with CompletePurchase,
// CancelPurchase or FailPurchase; a completed purchase is first recorded in
// TransactionLog, then handed to the listener, and marked delivered once the
// listener's handler has answered Complete. Failures are forced with SetFailures or the
// settings file (see PurchaseFailures.h). Main thread only.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/InAppPurchases.h"
#include "platform/PurchaseFailures.h"
#include "platform/ReplyPoster.h"
#include "platform/TransactionLog.h"

namespace platform {

class StandInPurchases : public InAppPurchases {
public:
    StandInPurchases(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue,
                     std::vector<Product> products);

    void SetListener(CompletedHandler completed, FailedHandler failed) override;
    const std::vector<Product>& Products() const override { return products_; }
    void Purchase(const std::string& productId) override;

    // The purchase sheet.
    const std::optional<Product>& PendingPurchase() const { return pending_; }
    void CompletePurchase();
    void CancelPurchase() { FailPurchase(PurchaseFailureReason::UserCancelled); }
    void FailPurchase(PurchaseFailureReason reason);

    const std::vector<Transaction>& Transactions() const { return log_.All(); }
    const PurchaseFailures& Failures() const { return failures_; }
    void SetFailures(const PurchaseFailures& failures) { failures_ = failures; }

private:
    const Product* Configured(const std::string& productId) const;
    void Deliver(const Transaction& transaction);
    void AnswerFailure(const Product& product, PurchaseFailureReason reason);

    std::vector<Product> products_;
    TransactionLog log_;
    PurchaseFailures failures_;
    CompletedHandler completed_;
    FailedHandler failed_;
    std::optional<Product> pending_;
    std::set<std::string> delivering_;  // transactions whose delivery is queued
    ReplyPoster replies_;
};

}  // namespace platform
