#pragma once
// What the stand-in purchase service is told to do instead of selling. Tests
// set it with StandInPurchases::SetFailures; by hand it is the "purchases"
// section of platform-settings.json in the data folder:
//
//   "purchases": { "failWith": "purchasingUnavailable", "confirmFailsWith": "paymentDeclined" }
//
// "failWith": every purchase fails at once with that reason, before the
// purchase sheet; "confirmFailsWith": the payment fails with that reason when
// the player confirms it on the sheet. The reasons: purchasingUnavailable,
// existingPurchasePending, productUnavailable, signatureInvalid, userCancelled,
// paymentDeclined, duplicateTransaction or unknown.
#include <filesystem>
#include <optional>

#include "platform/PurchaseTypes.h"

namespace platform {

struct PurchaseFailures {
    std::optional<PurchaseFailureReason> failWith{};
    std::optional<PurchaseFailureReason> confirmFailsWith{};

    static PurchaseFailures FromSettings(const std::filesystem::path& dataFolder);
};

}  // namespace platform
