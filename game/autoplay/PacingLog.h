#pragma once
// What an autoplay run saw: the game's state every second and its milestones.
// Times are game seconds since the main scene began.
#include <cstdint>
#include <string>
#include <vector>

#include "game/autoplay/JamDetector.h"

namespace game {

struct PacingSample {
    double seconds = 0;
    int64_t gold = 0;
    int64_t gem = 0;
    int32_t stage = 0;    // 1-based, as the player sees it
    double damagePerSecond = 0;
    double damage = 0;    // dealt since the run began
    int32_t topHero = 0;  // 1-based number of the strongest hero on the field; 0 on an empty field
    int32_t heroes = 0;
    int32_t rebornCount = 0;
};

// A step of a run: a stage or a hero number reached for the first time since the last REBORN.
struct PacingMilestone {
    double seconds = 0;
    int32_t value = 0;  // 1-based stage or hero number
    int32_t rebornCount = 0;
};

struct PacingPurchase {
    double seconds = 0;
    std::string item;
    std::string currency;  // "gold", "gem" or "ad"
    int64_t price = 0;
};

struct QuietStretch {
    double start = 0;
    double seconds = 0;
};

struct PacingLog {
    double seconds = 0;
    double firstKill = -1;
    double firstMerge = -1;
    int64_t kills = 0;
    int64_t merges = 0;
    std::vector<PacingMilestone> stages;
    std::vector<PacingMilestone> heroes;
    std::vector<double> reborns;  // when each REBORN happened
    std::vector<PacingPurchase> purchases;
    // Longest wait for a kill, a merge, a new hero or a purchase: in the whole run and in its first ten minutes.
    QuietStretch longestQuiet;
    QuietStretch longestQuietFirstTenMinutes;
    std::vector<JamDetector::Jam> jams;
    std::vector<PacingSample> samples;
};

}  // namespace game
