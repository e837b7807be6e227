/*
 * Runs tweens against a real Engine and checks what they leave behind. A test starts tweens
 * through the manager, moves time on with engine.Step or engine.RunFrames, then reads the
 * transform, the captured variable or the Tween handle. Nothing sleeps, so delays, loops and
 * completions fall at known times. End values are compared exactly, values in mid-flight within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr float NEAR = 1e-4f;

// Checks each axis on its own, so a failure names the one that is off. A tolerance of 0 demands
// the exact value.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = NEAR) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenManagerTest : public testing::Test {
protected:
    // Runs after the members below are constructed, so the engine's own start-up is not quieted.
    // The setting belongs to Log and not to this fixture, so TearDown has to undo it for later
    // tests.
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }

    // Members are initialised in this order: the manager and the object need the engine, and the
    // transform needs the object. Moving engine down would use it before it is constructed.
    Engine engine;
    TweenManager& tweens = engine.AddSystem<TweenManager>();
    GameObject& object = engine.scene().CreateObject("object");
    Transform& transform = object.transform();
};

TEST_F(TweenManagerTest, TransformTweensReachTheirEndValues) {
    auto& parent = engine.scene().CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    // Under a parent at x = 10 local and world positions differ: LocalMove to x = 1 must read 11
    // in world space.
    auto& child = engine.scene().CreateObject("child", &parent.transform());
    tweens.Move(transform, {1, 2, 3}, 0.5f);
    tweens.Scale(transform, {2, 3, 1}, 0.25f);
    tweens.RotateZ(transform, 90, 1);
    tweens.LocalMove(child.transform(), {1, 0, 0}, 0.5f);
    tweens.ScaleAxis(child.transform(), TweenManager::Axis::Y, 4, 0.5f);
    engine.Step(1.0f);
    ExpectNear(transform.position(), {1, 2, 3}, 0);
    ExpectNear(transform.localScale(), {2, 3, 1}, 0);
    EXPECT_EQ(transform.localRotationZ(), 90);
    ExpectNear(child.transform().position(), {11, 0, 0}, 0);
    ExpectNear(child.transform().localScale(), {1, 4, 1}, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, GetterSetterTweensInterpolateWithTheDefaultEase) {
    float alpha = 0;
    Vector2 anchored{0, 0};
    Color colour = Color::Black();
    // No ease is set, so the default applies: 1 - (1 - 0.5) * (1 - 0.5) = 0.75 at half time. The
    // linear Vector2 below reads 0.5 * 100 = 50 instead.
    tweens.To<float>(&object, &alpha, [&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 1);
    tweens.To<Vector2>(&object, &anchored, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, {0, 100}, 1)
        .SetEase(Ease::Linear);
    tweens.To<Color>(&object, &colour, [&] { return colour; }, [&](Color v) { colour = v; }, Color::White(), 1);
    engine.Step(0.5f);
    EXPECT_NEAR(alpha, 0.75f, 1e-3f);  // OutQuad at half time
    EXPECT_NEAR(anchored.y, 50, 0.1f);
    EXPECT_NEAR(colour.r, 0.75f, 1e-3f);
    engine.Step(0.5f);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(anchored, Vector2(0, 100));
    EXPECT_EQ(colour, Color::White());
}

TEST_F(TweenManagerTest, DelayWaitsAndReadsTheStartValueWhenTheTweenBegins) {
    // The delay ends at 0.5 seconds, where the start is read as x = 1. Half a second later the
    // tween stands at 1 + (2 - 1) * 0.5 = 1.5; a start read at creation would give 1.
    tweens.Move(transform, {2, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    engine.Step(0.25f);
    transform.SetPosition({1, 0, 0});  // moved by something else during the delay
    engine.Step(0.25f);
    EXPECT_NEAR(transform.position().x, 1, NEAR);
    engine.Step(0.5f);
    EXPECT_NEAR(transform.position().x, 1.5f, 1e-3f);
    engine.Step(0.5f);
    EXPECT_EQ(transform.position().x, 2);
}

TEST_F(TweenManagerTest, CompletionRunsOnceAndKillingSkipsIt) {
    int completed = 0, killedCompletions = 0;
    Tween finished = tweens.Move(transform, {1, 0, 0}, 0.1f).OnComplete([&] { ++completed; });
    Tween stopped = tweens.Scale(transform, {2, 2, 2}, 1).OnComplete([&] { ++killedCompletions; });
    float value = 0;
    tweens.To<float>(&object, &value, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
        .OnComplete([&] { ++killedCompletions; });
    engine.Step(0.5f);
    EXPECT_EQ(tweens.Kill(&transform), 1);  // only the scale still runs on the transform
    EXPECT_EQ(tweens.Kill(&object), 1);     // the object's other tween
    // Long enough for both killed tweens to have finished, so a completion that still ran would be
    // counted.
    engine.Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_EQ(finished.State(), TweenState::Completed);
    EXPECT_EQ(stopped.State(), TweenState::Killed);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_LT(transform.localScale().x, 2);  // stopped where it was
    // A handle to an ended tween is inert.
    stopped.SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++killedCompletions; });
    stopped.Kill();
    EXPECT_EQ(stopped.State(), TweenState::Killed);
}

TEST_F(TweenManagerTest, CompletionsMayStartKillAndReplaceTweens) {
    auto& other = engine.scene().CreateObject("other");
    std::vector<std::string> events;
    // Declared ahead of its callback, which captures it by reference and runs during Step, after
    // the handle is assigned.
    Tween self;
    Tween victim = tweens.Move(other.transform(), {5, 0, 0}, 1).OnComplete([&] { events.push_back("victim"); });
    self = tweens.Move(transform, {1, 0, 0}, 0.2f).OnComplete([&] {
        events.push_back("first");
        self.Kill();                  // already completed: no effect
        tweens.Kill(&other.transform());
        tweens.KillAll(object);       // nothing of this object still runs
        tweens.Move(transform, {0, 0, 0}, 0.2f).OnComplete([&] { events.push_back("second"); });
    });
    // One call covers the whole chain: the first move ends at 0.2 seconds and kills victim long
    // before its 1 second, and the replacement still has time to finish.
    engine.Step(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(victim.State(), TweenState::Killed);
    EXPECT_EQ(transform.position().x, 0);
}

TEST_F(TweenManagerTest, TweensDieWithTheirDestroyedObject) {
    int completions = 0;
    float value = 0;
    Tween move = tweens.Move(transform, {1, 0, 0}, 1).OnComplete([&] { ++completions; });
    Tween custom = tweens.To<float>(&object, &value, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
                       .OnComplete([&] { ++completions; });
    // Leaves both tweens part-way through their 1 second. After the destruction the handles are
    // read, not the object, which may no longer exist.
    engine.Step(0.2f);
    object.Destroy();
    engine.Step(2);
    EXPECT_EQ(move.State(), TweenState::Killed);
    EXPECT_EQ(custom.State(), TweenState::Killed);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, DestroyingAChildTakesItsTweensAlong) {
    auto& child = engine.scene().CreateObject("child", &transform);
    Tween tween = tweens.Scale(child.transform(), {3, 3, 3}, 1);
    object.Destroy();
    engine.RunFrames(1);
    EXPECT_EQ(tween.State(), TweenState::Killed);
}

TEST_F(TweenManagerTest, JumpArcsToItsEndAndPeaksAtItsHeight) {
    transform.SetPosition({0, 1, 0});
    bool landed = false;
    tweens.Jump(transform, {2, 1, 0}, 2.5f, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { landed = true; });
    float peak = 0;
    // One long step would show just the landing, so the height is sampled each frame. The top may
    // fall between two frames, hence the tolerance on the peak.
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrames(1);
        peak = std::max(peak, transform.position().y);
    }
    EXPECT_TRUE(landed);
    ExpectNear(transform.position(), {2, 1, 0}, 0);
    EXPECT_NEAR(peak, 1 + 2.5f, 0.01f);
}

TEST_F(TweenManagerTest, MultipleJumpsTouchDownBetweenArcs) {
    // Three jumps in 3 seconds: each linear arc takes 1 second and covers a third of the way, so x
    // is 1 at the first landing.
    tweens.Jump(transform, {3, 0, 0}, 1, 3, 3).SetEase(Ease::Linear);
    engine.Step(1);  // the end of the first arc
    EXPECT_NEAR(transform.position().y, 0, 1e-3f);
    EXPECT_NEAR(transform.position().x, 1, 1e-3f);
    engine.Step(0.5f);  // top of the second
    EXPECT_NEAR(transform.position().y, 1, 1e-3f);
}

TEST_F(TweenManagerTest, LoopsRestartOrYoyoAndEndlessLoopsNeverComplete) {
    auto& yoyo = engine.scene().CreateObject("yoyo");
    auto& endless = engine.scene().CreateObject("endless");
    int completions = 0;
    tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++completions; });
    tweens.LocalMove(yoyo.transform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween forever = tweens.RotateZ(endless.transform(), 360, 1).SetEase(Ease::Linear).SetLoops(-1);
    // Both moves are 0.25 into their second pass: the restarting one reads 0.25, the yoyo is
    // coming back at 1 - 0.25 = 0.75. At 2 seconds they rest at opposite ends, with one completion
    // for both loops.
    engine.Step(1.25f);
    EXPECT_NEAR(transform.localPosition().x, 0.25f, 1e-3f);
    EXPECT_NEAR(yoyo.transform().localPosition().x, 0.75f, 1e-3f);
    engine.Step(0.75f);
    EXPECT_EQ(transform.localPosition().x, 1);
    EXPECT_EQ(yoyo.transform().localPosition().x, 0);
    EXPECT_EQ(completions, 1);
    // 102.25 seconds in total leave a quarter of a turn: 0.25 * 360 = 90 degrees.
    engine.Step(100.25f);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(endless.transform().localRotationZ(), 90, 0.1f);
}

TEST_F(TweenManagerTest, InstanceIsTheEnginesManager) {
    EXPECT_EQ(&TweenManager::Instance(), &tweens);
}

}  // namespace
