#pragma once
// A stand-in ad network's sheet: while a view is up it covers the screen with the ad and counts down
// to the reward. Until then the player may skip the ad (no reward); at the end the ad can be closed
// and the view counts as watched to its end.
#include <optional>

#include "game/services/StandInSheetSource.h"

namespace platform {
class StandInAdNetwork;
}

namespace game {

class AdSheetSource : public StandInSheetSource {
public:
    static constexpr double VIEW_SECONDS = 5;

    explicit AdSheetSource(platform::StandInAdNetwork& network) : network_(network) {}

    std::optional<StandInSheetView> Pending() override;

private:
    platform::StandInAdNetwork& network_;
    int viewNumber_ = 0;   // the view being counted down
    double startedAt_ = 0;  // game time when it appeared
};

}  // namespace game
