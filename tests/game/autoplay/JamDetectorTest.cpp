/*
 * Feeds a list of timed observations to a new detector for each case and compares the jams it
 * lists with the expected start and end times. A stretch counts only while there is nothing to
 * buy, nothing to merge and no hero spawning, and only once it is longer than 180 seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/autoplay/JamDetector.h"

namespace game {
namespace {

struct Moment {
    double seconds;
    bool canPurchase, canMerge, spawning;
};

TEST(JamDetectorTest, OnlyAStretchWithNothingToDoForMoreThanThreeMinutesIsAJam) {
    // From 10 to 190 is exactly 180 seconds and no jam, while 190.5 passes the limit and the jam
    // then grows to 300. In "two jams" the purchase at 201 ends the first at 200, its last idle
    // moment, and the second starts at 300, the next idle one.
    const struct {
        const char* what;
        std::vector<Moment> moments;
        std::vector<JamDetector::Jam> jams;
    } cases[] = {
        {"stuck exactly three minutes", {{10, false, false, false}, {190, false, false, false}}, {}},
        {"stuck past three minutes", {{10, false, false, false}, {190.5, false, false, false}, {300, false, false, false}},
         {{10, 300}}},
        {"a purchase breaks the stretch",
         {{0, false, false, false}, {100, true, false, false}, {200, false, false, false}, {350, false, false, false}},
         {}},
        {"a pair breaks it", {{0, false, false, false}, {170, false, true, false}, {171, false, false, false}, {300, false, false, false}}, {}},
        {"a hero on its way breaks it", {{0, false, false, false}, {170, false, false, true}, {171, false, false, false}, {300, false, false, false}}, {}},
        {"two jams",
         {{0, false, false, false}, {200, false, false, false}, {201, true, false, false}, {300, false, false, false},
          {500, false, false, false}},
         {{0, 200}, {300, 500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JamDetector detector;
        for (const Moment& m : c.moments) detector.Observe(m.seconds, m.canPurchase, m.canMerge, m.spawning);
        // No closing call is made, so a jam still running at the last observation must already be
        // listed. A wrong count stops here, before the indexing below.
        ASSERT_EQ(detector.Jams().size(), c.jams.size());
        for (std::size_t i = 0; i < c.jams.size(); ++i) {
            EXPECT_DOUBLE_EQ(detector.Jams()[i].start, c.jams[i].start);
            EXPECT_DOUBLE_EQ(detector.Jams()[i].end, c.jams[i].end);
        }
    }
}

}  // namespace
}  // namespace game
