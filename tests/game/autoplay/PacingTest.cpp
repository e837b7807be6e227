// The pacing the shipped content aims for, measured by the bot playing the real main scene from a new
// game, three seeds for each kind of player. An attentive player makes the first merge within 15
// seconds, never waits half a minute for a kill, a merge, a new hero or a purchase in the first ten
// minutes, takes the first REBORN after one to two hours and never meets a jam through three REBORNs;
// a relaxed player takes the first REBORN within four hours, without a jam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/autoplay/AutoplayBot.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

constexpr double MINUTE = 60;
constexpr double LATER_REBORNS_WITHIN = 60 * MINUTE;

struct Pace {
    const char* profile;
    uint32_t seed;
    double earliestFirstReborn;  // game seconds
    double latestFirstReborn;
    std::size_t reborns;  // played through this many
};

std::string PaceName(const testing::TestParamInfo<Pace>& info) {
    return std::string(info.param.profile) + "Seed" + std::to_string(info.param.seed);
}

// Plays a new game until the given number of REBORNs is done or the first comes too late.
PacingLog Play(const Pace& pace) {
    MainSceneHarness field({.seed = pace.seed});
    AutoplayBot& bot = field.engine().AddSystem<AutoplayBot>(field.engine(), *AutoplayProfile::Named(pace.profile), false);
    double limit = pace.latestFirstReborn + 3 * MINUTE;
    for (double played = 0; played < limit; played += MINUTE) {
        field.Step(static_cast<float>(MINUTE));
        const PacingLog log = bot.Log();
        if (log.reborns.size() >= pace.reborns) break;
        // Later runs are short: the REBORN bonuses make each a sprint.
        if (!log.reborns.empty()) limit = std::max(limit, log.reborns[0] + LATER_REBORNS_WITHIN);
    }
    return bot.Log();
}

class PacingTest : public testing::TestWithParam<Pace> {};

TEST_P(PacingTest, FirstRebornInTimeAndNoJam) {
    const Pace& pace = GetParam();
    const PacingLog log = Play(pace);
    ASSERT_FALSE(log.reborns.empty()) << "no REBORN in " << log.seconds / MINUTE << " min";
    EXPECT_GE(log.reborns[0], pace.earliestFirstReborn) << log.reborns[0] / MINUTE << " min";
    EXPECT_LE(log.reborns[0], pace.latestFirstReborn) << log.reborns[0] / MINUTE << " min";
    EXPECT_EQ(log.reborns.size(), pace.reborns);
    for (const JamDetector::Jam& jam : log.jams) ADD_FAILURE() << "jammed from " << jam.start << " s to " << jam.end << " s";
    if (std::string(pace.profile) == "attentive") {
        EXPECT_GT(log.firstMerge, 0);
        EXPECT_LE(log.firstMerge, 15);
        EXPECT_LE(log.longestQuietFirstTenMinutes.seconds, 30) << "from " << log.longestQuietFirstTenMinutes.start << " s";
        // Through all its runs, never three minutes without a kill (a new stage), a merge, a new hero or a purchase.
        EXPECT_LE(log.longestQuiet.seconds, 3 * MINUTE) << "from " << log.longestQuiet.start << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Attentive, PacingTest,
                         testing::Values(Pace{"attentive", 1, 60 * MINUTE, 120 * MINUTE, 3},
                                         Pace{"attentive", 2, 60 * MINUTE, 120 * MINUTE, 3},
                                         Pace{"attentive", 3, 60 * MINUTE, 120 * MINUTE, 3}),
                         PaceName);
INSTANTIATE_TEST_SUITE_P(Relaxed, PacingTest,
                         testing::Values(Pace{"relaxed", 1, 0, 240 * MINUTE, 1}, Pace{"relaxed", 2, 0, 240 * MINUTE, 1},
                                         Pace{"relaxed", 3, 0, 240 * MINUTE, 1}),
                         PaceName);

}  // namespace
}  // namespace game
