/*
 * Reads two optional failure reasons from the "purchases" section; an absent or unknown one leaves
 * its field empty, meaning no forced failure.
 */
#include "platform/PurchaseFailures.h"

#include "platform/PlatformSettings.h"

namespace platform {

PurchaseFailures PurchaseFailures::FromSettings(const std::filesystem::path& dataFolder) {
    const auto section = PlatformSettings::Section(dataFolder, "purchases");
    PurchaseFailures failures;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    if (PlatformSettings::Read(section, "failWith", reason)) failures.failWith = reason;
    // reason may still hold the value read for failWith, so it is copied only when Read has set
    // it.
    if (PlatformSettings::Read(section, "confirmFailsWith", reason)) failures.confirmFailsWith = reason;
    return failures;
}

}  // namespace platform
