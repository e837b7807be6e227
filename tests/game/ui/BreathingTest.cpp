/*
 * Steps an engine that has a tween system through two scale cycles and a stop, checking the body's
 * height at each turning point.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/Breathing.h"

namespace {

TEST(BreathingTest, ScaleGoesUpAndDownEveryTwoSecondsUntilStopped) {
    engine::Engine engine;
    engine.AddSystem<engine::TweenManager>();
    auto& breathing = engine.scene().CreateObject("Monster").AddComponent<game::Breathing>();
    engine::Transform& body = breathing.transform();
    for (int cycle = 0; cycle < 2; ++cycle) {
        engine.Step(1.0f);
        EXPECT_NEAR(body.localScale().y, 1.1f, 1e-2) << cycle;
        EXPECT_FLOAT_EQ(body.localScale().x, 1);
        engine.Step(1.0f);
        EXPECT_NEAR(body.localScale().y, 1.0f, 1e-2) << cycle;
    }
    // Half a second lies between the turning points 1.0 and 1.1, so a stop that reset the scale
    // would fail.
    engine.Step(0.5f);
    breathing.StopBreathing();
    const float stoppedAt = body.localScale().y;
    EXPECT_GT(stoppedAt, 1.0f);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(body.localScale().y, stoppedAt);
}

}  // namespace
