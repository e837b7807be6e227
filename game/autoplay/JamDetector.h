#pragma once
// A jam: the game stands still for the player. Nothing can be bought, nothing
// can merge and no hero is on its way, for longer than a player waits. It is
// fed the game's state moment by moment and keeps every stretch that lasted.
#include <vector>

namespace game {

class JamDetector {
public:
    static constexpr double JAM_SECONDS = 180;

    struct Jam {
        double start = 0;
        double end = 0;  // the last moment seen stuck, while the jam lasts
    };

    // The state at `now` (game seconds, never going back): whether the player can do or expect anything.
    void Observe(double now, bool canPurchase, bool canMerge, bool spawning);

    // Stretches that lasted more than JAM_SECONDS, the running one included.
    const std::vector<Jam>& Jams() const { return jams_; }
    bool Stuck() const { return stuckSince_ >= 0; }

private:
    double stuckSince_ = -1;
    bool reported_ = false;
    std::vector<Jam> jams_;
};

}  // namespace game
