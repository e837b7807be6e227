/*
 * Checks that reseeding replays the same number and that integer ranges leave out their upper end,
 * while float ranges may reach it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, SeedReplaysAndRangesKeepTheirEnds) {
    Random::InitState(99);
    const float first = Random::Range(0.0f, 1.0f);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), first);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        seen.insert(value);
        const float f = Random::Range(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
    }
    // The four are 3, 4, 5 and 6; equal ends, below, return that end.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}
