#pragma once
// What the stand-in purchase service is told to do instead of selling. Tests
// set it with StandInPurchases::SetFailures; by hand it is the "purchases"
// section of platform-settings.json in the data folder:
//
//   "purchases": { "failWith": "paymentDeclined" }
//
// Every purchase then fails at once with that reason: purchasingUnavailable,
// existingPurchasePending, productUnavailable, signatureInvalid, userCancelled,
// paymentDeclined, duplicateTransaction or unknown.
#include <filesystem>
#include <optional>

#include "platform/PurchaseTypes.h"

namespace platform {

struct PurchaseFailures {
    std::optional<PurchaseFailureReason> failWith;

    static PurchaseFailures FromSettings(const std::filesystem::path& dataFolder);
};

}  // namespace platform
