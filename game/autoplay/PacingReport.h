#pragma once
// The record of an autoplay run in a folder: milestones.json (first kill and
// merge, each stage, each new hero, REBORNs, purchases, the longest quiet
// stretch, jams) and pacing.png (gold, stage, damage per second and the top
// hero over time, REBORNs marked) and samples.csv (the state every second, for
// tuning the content).
#include <cstdint>
#include <string>

#include "game/autoplay/PacingLog.h"

namespace game {

class PacingReport {
public:
    static constexpr int WIDTH = 1200;
    static constexpr int PANEL_HEIGHT = 330;

    // False (logged) when the folder or a file cannot be written.
    static bool Write(const PacingLog& log, const std::string& profile, uint32_t seed, const std::string& folder);

    static std::string MilestonesJson(const PacingLog& log, const std::string& profile, uint32_t seed);
    static bool WriteChart(const PacingLog& log, const std::string& path);
    static std::string SamplesCsv(const PacingLog& log);
};

}  // namespace game
