/*
 * Times each unbroken spell in which the player has nothing to do or expect.
 */
#include "game/autoplay/JamDetector.h"

namespace game {

void JamDetector::Observe(double now, bool canPurchase, bool canMerge, bool spawning) {
    if (canPurchase || canMerge || spawning) {
        stuckSince_ = -1;
        reported_ = false;
        return;
    }
    if (stuckSince_ < 0) stuckSince_ = now;
    if (now - stuckSince_ <= JAM_SECONDS) return;
    if (!reported_) {
        // Stuck since 100, the jam is added at the first look past 280 but starts at 100.
        jams_.push_back({stuckSince_, now});
        reported_ = true;
    }
    jams_.back().end = now;
}

}  // namespace game
