#pragma once
// A product of the in-app purchase service and the reasons a purchase fails.
#include <string>
#include <string_view>

#include "platform/EnumNames.h"

namespace platform {

struct Product {
    std::string id;         // the store's product id, configuration of the game
    std::string title;
    std::string priceText;  // as the store shows it, e.g. "$0.99"
    std::string transactionId{};  // of a paid purchase handed to the game; empty elsewhere
};

// What the game answers to a paid purchase handed over: Complete once it is granted for good (the
// store then drops it), Pending when it could not keep the grant yet (handed over again next launch).
enum class PurchaseProcessingResult {
    Complete,
    Pending,
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,  // no configured product has the id
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

inline constexpr EnumName<PurchaseFailureReason> PURCHASE_FAILURE_REASON_NAMES[] = {
    {PurchaseFailureReason::PurchasingUnavailable, "purchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "existingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "productUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "signatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "userCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "paymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "duplicateTransaction"},
    {PurchaseFailureReason::Unknown, "unknown"},
};

inline std::string_view ToString(PurchaseFailureReason reason) {
    return NameIn(PURCHASE_FAILURE_REASON_NAMES, reason);
}
inline bool Parse(std::string_view name, PurchaseFailureReason& reason) {
    return ParseIn(PURCHASE_FAILURE_REASON_NAMES, name, reason);
}

}  // namespace platform
