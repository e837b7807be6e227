/*
 * Checks the easing curves against values worked out by hand, at their ends and beyond them.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float at[5];  // values at t = 0, 0.25, 0.5, 0.75, 1
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
    const EaseCase cases[] = {
        {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
        {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
        {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
        {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
        {Ease::OutBounce, {0, 0.47265625f, 0.765625f, 0.97265625f, 1}},
    };
    for (const EaseCase& c : cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(ApplyEase(c.ease, i * 0.25f), c.at[i], 1e-5f) << "ease " << int(c.ease) << " at " << i * 0.25f;
        }
        // Time outside 0 to 1 is clamped; unclamped, InQuad would give 4 at t = 2.
        EXPECT_EQ(ApplyEase(c.ease, -1), 0) << int(c.ease);
        EXPECT_EQ(ApplyEase(c.ease, 2), 1) << int(c.ease);
    }
}

TEST(EaseTest, OutBounceNeverLeavesZeroToOne) {
    for (int i = 0; i <= 100000; ++i) {
        // Sampled finely and without tolerance, since rounding where arcs meet could overshoot 1.
        const float value = ApplyEase(Ease::OutBounce, i / 100000.0f);
        ASSERT_GE(value, 0.0f) << i;
        ASSERT_LE(value, 1.0f) << i;
    }
}

}  // namespace
