#pragma once
// Watches the main scene frame by frame, as a spectator: kills, merges, new
// heroes, stages and REBORNs are read from the game's state, the damage from
// the monster's health, and jams from what the player could do.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/autoplay/JamDetector.h"
#include "game/autoplay/PacingLog.h"

namespace game {

class Game;
class Unit;

class PacingRecorder {
public:
    static constexpr double SAMPLE_SECONDS = 1;
    // The damage per second is the damage of this many seconds, averaged.
    static constexpr double DAMAGE_WINDOW_SECONDS = 10;
    static constexpr double FIRST_MINUTES = 600;

    // One frame at `clock` (game seconds); canPurchase: something useful is affordable now. The run's
    // times count from the first frame observed, when the main scene began.
    void Observe(const Game& game, double clock, bool canPurchase);
    void RecordPurchase(double clock, PacingPurchase purchase);

    // The log so far, its open quiet stretch and running jam included.
    PacingLog Log() const;

private:
    void Activity(double now);
    void ObserveStage(const Game& game, double now);
    void ObserveField(const Game& game, double now);
    void Sample(const Game& game, double now);

    PacingLog log_;
    JamDetector jams_;
    bool started_ = false;
    double start_ = 0;
    int32_t rebornCount_ = 0;
    int32_t stage_ = 0;        // 0-based index of the monster seen last frame
    int64_t enemyHealth_ = 0;  // its health last frame
    int32_t topStage_ = -1;    // highest stage index reached since the last REBORN
    int32_t topHero_ = -1;     // highest hero number seen since the last REBORN
    std::vector<std::pair<const Unit*, int32_t>> units_;  // the field last frame, sorted
    double damage_ = 0;                                  // dealt since the run began
    std::vector<std::pair<double, double>> damageAt_;    // (time, damage so far) of the last window
    double lastActivity_ = 0;
    double nextSample_ = 0;
};

}  // namespace game
