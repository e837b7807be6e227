#pragma once
// The stand-in store's payment sheet: while a purchase waits it names the product and its price, and
// the player pays or cancels. A payment that should fail is told to the store by the settings (see
// PurchaseFailures.h), as a real card would be declined after the player confirmed.
#include <optional>

#include "game/services/StandInSheetSource.h"

namespace platform {
class StandInPurchases;
}

namespace game {

class PurchaseSheetSource : public StandInSheetSource {
public:
    explicit PurchaseSheetSource(platform::StandInPurchases& store) : store_(store) {}

    std::optional<StandInSheetView> Pending() override;

private:
    platform::StandInPurchases& store_;
};

}  // namespace game
