#pragma once
// The in-app purchase service as the game sees it: the configured products,
// Purchase (what a product's purchase button calls), and one listener that
// hears every outcome. A paid purchase is redelivered to the listener, at the
// next launch if need be, until the completion handler has returned once, so
// a purchase the game did not get to grant is never lost; the game tells it is
// granted by answering Complete (see PurchaseProcessingResult), and tells apart a
// purchase handed over twice by its transaction id. The stand-in
// (StandInPurchases) and a phone's real store implement it. Handlers reach the
// game later on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "platform/PurchaseTypes.h"

namespace platform {

class InAppPurchases {
public:
    using CompletedHandler = std::function<PurchaseProcessingResult(const Product&)>;
    using FailedHandler = std::function<void(const Product&, PurchaseFailureReason)>;

    virtual ~InAppPurchases() = default;

    // Purchases paid but not yet granted for good are delivered to the new listener.
    virtual void SetListener(CompletedHandler completed, FailedHandler failed) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
};

}  // namespace platform
