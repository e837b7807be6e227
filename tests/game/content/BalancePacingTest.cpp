// The pacing the shipped content aims for, measured by playing it (BalanceSimulation): the first
// merge within about 15 seconds, something happening every few seconds in the first ten minutes, the
// last stage and the first REBORN after a few hours, no stage that stalls or flies by, and every
// REBORN making the next run faster. With HEROFOLD_BALANCE_REPORT naming a file, the figures are also
// written there as the tables of docs/content.md.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/content/ContentLoader.h"
#include "tests/game/content/BalanceSimulation.h"

namespace game {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 3600;
// Simulated time, not real time: a run that has not reached the last stage by then is cut off and
// recorded as such.
constexpr double RUN_LIMIT = 8 * HOUR;
constexpr int RUNS = 4;
constexpr uint32_t SEEDS[] = {1, 2, 3};
// Looks every second (a glance costs nothing) and watches every ad: the fastest a person plays.
constexpr PlayerHabits ATTENTIVE{1, true};
// Looks every half minute and never watches an ad.
constexpr PlayerHabits RELAXED{30, false};

struct Player {
    const char* name;
    PlayerHabits habits;
    int runs;
};

// The runs of one simulated player in order, so runs[0] is played before any REBORN and runs[1]
// after the first.
struct Session {
    const char* player;
    uint32_t seed;
    std::vector<RunLog> runs;
};

class BalancePacingTest : public testing::Test {
protected:
    // Plays all sessions once for the whole suite, because the tests only read the logs: two
    // players with three seeds each, at up to four runs for the attentive and two for the relaxed.
    static void SetUpTestSuite() {
        content_ = new GameContent(ContentLoader::Load());
        sessions_ = new std::vector<Session>;
        for (const Player& player : {Player{"attentive", ATTENTIVE, RUNS}, Player{"relaxed", RELAXED, 2}}) {
            for (const uint32_t seed : SEEDS) {
                // One simulation serves all runs of a session, since the REBORN count and the gems
                // must carry over from run to run.
                BalanceSimulation simulation(*content_, player.habits, seed);
                Session session{player.name, seed, {}};
                for (int run = 0; run < player.runs; ++run) {
                    session.runs.push_back(simulation.PlayRun(RUN_LIMIT));
                    // REBORN happens only after the last stage, so another run after a cut-off one
                    // would not be the next run the tests compare. The session simply stays
                    // shorter.
                    if (!session.runs.back().reachedLastStage) break;
                }
                sessions_->push_back(std::move(session));
            }
        }
        // Must come after the loop, as the report is written from the finished sessions.
        if (const char* path = std::getenv("HEROFOLD_BALANCE_REPORT")) WriteReport(path);
    }
    static void TearDownTestSuite() {
        delete sessions_;
        delete content_;
    }

    // The pointers lead into the shared vector, which no longer changes once the tests run, so
    // they hold until the suite is torn down.
    static std::vector<const Session*> Of(const char* player) {
        std::vector<const Session*> found;
        for (const Session& session : *sessions_) {
            if (std::string(session.player) == player) found.push_back(&session);
        }
        return found;
    }

    static void WriteReport(const char* path);

    static GameContent* content_;
    static std::vector<Session>* sessions_;
};
GameContent* BalancePacingTest::content_ = nullptr;
std::vector<Session>* BalancePacingTest::sessions_ = nullptr;

// A negative time is the logs' mark for something that did not happen and prints as a dash.
// Fractions are cut off: 3725.9 gives 1:02:05.
std::string Clock(double seconds) {
    if (seconds < 0) return "-";
    char text[32];
    const int total = static_cast<int>(seconds);
    std::snprintf(text, sizeof text, "%d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Values below 100000 print as whole numbers; larger ones keep two significant digits, so 250000
// gives 2.5e+05.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value < 1e5 ? "%.0f" : "%.2g", value);
    return text;
}

TEST_F(BalancePacingTest, TheFirstTenMinutesKeepSomethingHappening) {
    for (const Session* session : Of("attentive")) {
        const RunLog& first = session->runs.front();
        SCOPED_TRACE(testing::Message() << "seed " << session->seed);
        EXPECT_LE(first.firstMergeSeconds, 15);
        EXPECT_LE(first.firstKillSeconds, 15);
        EXPECT_GE(first.killsInFirstTenMinutes, 15);
        EXPECT_GE(first.newHeroesInFirstTenMinutes, 5);
        // Kills, purchases and newly found heroes count as events, and the stretch from the last
        // of them to the ten-minute mark counts as a gap too.
        EXPECT_LE(first.longestQuietInFirstTenMinutes, 20);
    }
}

// Each player has a window of their own: looking less often and skipping ads moves the relaxed one
// later by half an hour at the near end and an hour at the far end.
TEST_F(BalancePacingTest, TheFirstRebornComesAfterAFewHours) {
    for (const auto& [player, earliest, latest] :
         {std::tuple{"attentive", 2 * HOUR, 3.5 * HOUR}, std::tuple{"relaxed", 2.5 * HOUR, 4.5 * HOUR}}) {
        for (const Session* session : Of(player)) {
            const RunLog& first = session->runs.front();
            SCOPED_TRACE(testing::Message() << player << " player, seed " << session->seed);
            EXPECT_TRUE(first.reachedLastStage);
            EXPECT_GE(first.seconds, earliest);
            EXPECT_LE(first.seconds, latest);
        }
    }
}

TEST_F(BalancePacingTest, NoStageStallsAndNoTenStagesFlyBy) {
    for (const Session* session : Of("attentive")) {
        // Each entry is the moment a stage was entered, with the index counted from 0. The
        // difference between entries 10 and 9 is therefore the time spent on the tenth stage, a
        // boss with 20 minutes allowed where other stages get 8.
        const std::vector<double>& reached = session->runs.front().stageSeconds;
        for (std::size_t stage = 1; stage < reached.size(); ++stage) {
            SCOPED_TRACE(testing::Message() << "seed " << session->seed << ", stage " << stage);
            const bool boss = stage % 10 == 0;  // stage is the one just beaten, counted from 1
            EXPECT_LE(reached[stage] - reached[stage - 1], (boss ? 20 : 8) * MINUTE);
            // From the third ten on, ten stages take a while: the curve is felt, not rushed.
            if (stage % 10 == 0 && stage >= 30) {
                // At stage 30 this spans the entries 20 to 30, that is the time spent on the
                // twenty-first to the thirtieth stage.
                EXPECT_GE(reached[stage] - reached[stage - 10], 5 * MINUTE);
            }
        }
    }
}

TEST_F(BalancePacingTest, EveryRebornMakesTheNextRunFaster) {
    for (const Session* session : Of("attentive")) {
        const std::vector<RunLog>& runs = session->runs;
        // Has to stop the test here, because the lines below index the runs and a session with a
        // cut-off run is shorter.
        ASSERT_EQ(runs.size(), static_cast<std::size_t>(RUNS)) << "seed " << session->seed;
        // The first REBORN must at least halve the time; each later one only has to beat the run
        // before it.
        EXPECT_LE(runs[1].seconds, runs[0].seconds / 2) << "seed " << session->seed;
        for (std::size_t run = 2; run < runs.size(); ++run) {
            EXPECT_LT(runs[run].seconds, runs[run - 1].seconds)
                << "seed " << session->seed << ", run " << run + 1;
        }
    }
}

// Writes Markdown tables from the finished sessions, then plays one more simulation for the hero
// list at the end.
void BalancePacingTest::WriteReport(const char* path) {
    std::ofstream out(path);
    out << "| Player | Seed | Run | To the last stage | First merge | First kill | First 10 min: kills, new "
           "heroes, purchases | Longest quiet | Ads | Top hero "
           "|\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Session& session : *sessions_) {
        for (std::size_t run = 0; run < session.runs.size(); ++run) {
            const RunLog& log = session.runs[run];
            // Runs, stages and heroes are counted from 0 in the logs and from 1 in the report,
            // hence the + 1 here and in the tables below.
            out << "| " << session.player << " | " << session.seed << " | " << run + 1 << " | "
                << Clock(log.seconds) << " | " << Number(log.firstMergeSeconds) << " s | "
                << Number(log.firstKillSeconds) << " s | " << log.killsInFirstTenMinutes << ", "
                << log.newHeroesInFirstTenMinutes << ", " << log.purchasesInFirstTenMinutes << " | "
                << Number(log.longestQuietInFirstTenMinutes) << " s | " << log.adsWatched << " | "
                << log.snapshots.back().topHero + 1 << " |\n";
        }
    }

    out << "\nFirst run, when stages 10, 20, ... 100 were reached:\n\n| Player, seed |";
    for (int stage = 10; stage <= 100; stage += 10) out << " " << stage << " |";
    out << "\n|---|";
    for (int stage = 10; stage <= 100; stage += 10) out << "---|";
    out << "\n";
    for (const Session& session : *sessions_) {
        out << "| " << session.player << ", " << session.seed << " |";
        // Index 9 is the entry into the tenth stage. The header has ten fixed columns while this
        // row follows the number of stages in the content, so the two line up for 100 stages.
        for (std::size_t stage = 9; stage < session.runs.front().stageSeconds.size(); stage += 10) {
            out << " " << Clock(session.runs.front().stageSeconds[stage]) << " |";
        }
        out << "\n";
    }

    // The caption relies on the order in which the sessions were played: attentive player first,
    // with the first seed.
    const RunLog& first = sessions_->front().runs.front();
    out << "\nAttentive player, seed 1, first run:\n\n| Time | Stage | Top hero (level) | Population | Spawn "
           "| Double up | Attack | Damage/s | Gold/s |\n|---|---|---|---|---|---|---|---|---|\n";
    for (const Snapshot& shot : first.snapshots) {
        // The logs hold sums for whole minutes, so a snapshot at 90 seconds reads entry 1, and a
        // sum of 6000 there prints as 100 a second. The lists grow only when a hero strikes, so a
        // minute past their end prints a dash.
        const auto minute = static_cast<std::size_t>(shot.seconds / MINUTE);
        const auto perSecond = [&](const std::vector<double>& perMinute) {
            return minute < perMinute.size() ? Number(perMinute[minute] / MINUTE) : std::string("-");
        };
        out << "| " << Clock(shot.seconds) << " | " << shot.stage + 1 << " | " << shot.topHero + 1 << " ("
            << shot.topHeroLevel << ") | " << shot.improvement.maxUnitCount << " | "
            << shot.improvement.spawnTime << " s | " << shot.improvement.fastImprovementRate << " % | +"
            << shot.improvement.attackPower << " % | " << perSecond(first.damageEachMinute) << " | "
            << perSecond(first.goldEachMinute) << " |\n";
    }

    // The long tail of the hero catalog: after the third REBORN, playing on at the last stage.
    BalanceSimulation simulation(*content_, ATTENTIVE, SEEDS[0]);
    // Each of these runs ends in a REBORN if it reaches the last stage in time. Playing on then
    // starts from the first stage again but does not end at the last.
    for (int run = 0; run < 3; ++run) simulation.PlayRun(RUN_LIMIT);
    const RunLog stay = simulation.PlayOn(8 * HOUR);
    out << "\nAfter the third REBORN, playing on for 8 hours; when each hero first appeared:\n\n";
    for (std::size_t hero = 0; hero < stay.heroSeconds.size(); ++hero) {
        // A time is set only when a hero is newly found in that run, so heroes kept through REBORN
        // are left out along with those that never appeared.
        if (stay.heroSeconds[hero] >= 0) out << (hero + 1) << " at " << Clock(stay.heroSeconds[hero]) << "; ";
    }
    out << "strongest hit " << Number(static_cast<double>(stay.strongestHit)) << ".\n";
}

}  // namespace
}  // namespace game
