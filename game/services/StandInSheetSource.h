#pragma once
// One stand-in service whose waiting requests a sheet answers (sign-in, the services' screens; later
// the ad and purchase sheets). The host asks every frame, so Pending() must be cheap when nothing waits.
#include <optional>

#include "game/services/StandInSheetView.h"

namespace game {

class StandInSheetSource {
public:
    virtual ~StandInSheetSource() = default;
    // The sheet of the request that waits now, or nothing.
    virtual std::optional<StandInSheetView> Pending() = 0;
};

}  // namespace game
