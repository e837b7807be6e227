#pragma once
// The stand-in review prompt's sheet: while a launched review flow waits, it asks the player to rate the
// game, and either answer closes it. Without it the flow would wait unseen for ever, and the next launch
// (after a restart at the same stage) would be refused as one already showing.
#include <optional>

#include "game/services/StandInSheetSource.h"

namespace platform {
class StandInReviewPrompt;
}

namespace game {

class ReviewSheetSource : public StandInSheetSource {
public:
    explicit ReviewSheetSource(platform::StandInReviewPrompt& prompt) : prompt_(prompt) {}

    std::optional<StandInSheetView> Pending() override;

private:
    platform::StandInReviewPrompt& prompt_;
};

}  // namespace game
