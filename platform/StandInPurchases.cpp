/*
 * Sells the configured products through a sheet: Purchase parks one product in pending_, and
 * CompletePurchase or FailPurchase takes it out again. A paid product is written to the log before
 * the listener hears of it. A delivery that meets no listener, or an answer other than Complete,
 * therefore leaves it undelivered there, and a later SetListener queues it again. Handlers are
 * called only from jobs posted to replies_.
 */
#include "platform/StandInPurchases.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

StandInPurchases::StandInPurchases(const std::filesystem::path& dataFolder, engine::MainThreadQueue& queue,
                                   std::vector<Product> products)
    : products_(std::move(products)),
      log_(dataFolder),
      failures_(PurchaseFailures::FromSettings(dataFolder)),
      replies_(queue) {}

void StandInPurchases::SetListener(CompletedHandler completed, FailedHandler failed) {
    completed_ = std::move(completed);
    failed_ = std::move(failed);
    for (const auto& transaction : log_.Undelivered()) {
        // A delivery still in the queue is skipped, or the game would be handed the same purchase
        // twice; the queued one calls whichever handler is set when it runs.
        if (!delivering_.count(transaction.id)) Deliver(transaction);
    }
}

void StandInPurchases::Purchase(const std::string& productId) {
    const Product* product = Configured(productId);
    if (!product) {
        AnswerFailure({productId, {}, {}}, PurchaseFailureReason::ProductUnavailable);
    } else if (failures_.failWith) {
        // A forced failure is answered before pending_ is looked at, so it leaves an earlier
        // purchase on the sheet.
        AnswerFailure(*product, *failures_.failWith);
    } else if (pending_) {
        AnswerFailure(*product, PurchaseFailureReason::ExistingPurchasePending);
    } else {
        pending_ = *product;
    }
}

void StandInPurchases::CompletePurchase() {
    if (!pending_) return;
    // Emptied before any outcome is handled, so a second call finds nothing left to pay for.
    const Product product = *std::exchange(pending_, std::nullopt);
    if (failures_.confirmFailsWith) {
        AnswerFailure(product, *failures_.confirmFailsWith);
        return;
    }
    if (const auto transaction = log_.Record(product.id)) {
        engine::Log::Info("store: " + product.id + " paid as " + transaction->id);
        Deliver(*transaction);
    } else {
        AnswerFailure(product, PurchaseFailureReason::Unknown);
    }
}

void StandInPurchases::FailPurchase(PurchaseFailureReason reason) {
    if (!pending_) return;
    AnswerFailure(*std::exchange(pending_, std::nullopt), reason);
}

const Product* StandInPurchases::Configured(const std::string& productId) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const Product& p) { return p.id == productId; });
    return found == products_.end() ? nullptr : &*found;
}

void StandInPurchases::Deliver(const Transaction& transaction) {
    delivering_.insert(transaction.id);
    // The id and product id are copied because the reference may point into a temporary list, as
    // in SetListener.
    replies_.Post([this, id = transaction.id, productId = transaction.productId] {
        // Taken out even when no handler is set, so that the next SetListener can queue this
        // transaction again.
        delivering_.erase(id);
        if (!completed_) return;  // kept for the next listener
        // A product dropped from the configuration since it was paid still reaches the game by its id.
        const Product* configured = Configured(productId);
        Product product = configured ? *configured : Product{productId, {}, {}};
        product.transactionId = id;
        if (completed_(product) == PurchaseProcessingResult::Complete) log_.MarkDelivered(id);
    });
}

void StandInPurchases::AnswerFailure(const Product& product, PurchaseFailureReason reason) {
    engine::Log::Info("store: purchase of " + product.id + " failed (" + std::string(ToString(reason)) + ")");
    replies_.Post([this, product, reason] {
        if (failed_) failed_(product, reason);
    });
}

}  // namespace platform
