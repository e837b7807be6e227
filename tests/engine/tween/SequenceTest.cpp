/*
 * Plays sequences of tweens by stepping an engine through chosen times, then checks the object's
 * position, the order of callbacks and the final state. The TweenManager is a system of the
 * engine, so tweens advance when Step is called and a sequence can be put together completely
 * before it starts. The later tests cover how a sequence ends early and which tweens it refuses to
 * take in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class SequenceTest : public testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }

    float X() const { return object.transform().localPosition().x; }
    // Linear, so that the expected x follows directly from the time: half the duration is half the
    // way.
    Tween MoveX(float to, float duration) {
        return tweens.LocalMove(object.transform(), {to, 0, 0}, duration).SetEase(Ease::Linear);
    }

    // The engine must be declared first: the two references below are initialised from it and
    // refer to things it made.
    Engine engine;
    TweenManager& tweens = engine.AddSystem<TweenManager>();
    GameObject& object = engine.scene().CreateObject("toast");
};

TEST_F(SequenceTest, AppendsIntervalsJoinsAndCallbacksPlayInOrder) {
    float alpha = 1;
    std::vector<std::string> events;
    // The timeline in seconds: move and fade start at 0, the fade ends at 0.5 and the move at 1,
    // the interval lasts until 1.5, where "shown" fires, and the second move runs until 2.5.
    // "early" is added late but placed at 0.25, so it comes first.
    tweens.CreateSequence(&object)
        .Append(MoveX(1, 1))
        .Join(tweens.To<float>(&object, &alpha, [&] { return alpha; }, [&](float v) { alpha = v; }, 0, 0.5f)
                  .SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("shown"); })
        .Append(MoveX(3, 1).OnComplete([&] { events.push_back("moved"); }))
        .InsertCallback(0.25f, [&] { events.push_back("early"); })
        .OnComplete([&] { events.push_back("done"); });
    engine.Step(0.5f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_NEAR(alpha, 0, 1e-3f);  // the joined fade ran beside the move
    engine.Step(0.9f);
    EXPECT_EQ(X(), 1);  // holding through the interval
    engine.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"early", "shown"}));
    engine.Step(0.5f);
    EXPECT_NEAR(X(), 2, 1e-2f);
    // From 2.0 to 3.0, past the end at 2.5: the held tween completes before the sequence does.
    engine.Step(1.0f);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"early", "shown", "moved", "done"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, EndlessLoopRestartsFromTheStartEveryLoop) {
    int loops = 0;
    Sequence pulse = tweens.CreateSequence(&object);
    pulse.Append(MoveX(1, 1)).AppendInterval(0.5f).AppendCallback([&] { ++loops; }).SetLoops(-1);
    // Four loops and a quarter second. An x of 0.25 shows that the move starts from 0 again in
    // each loop, not from where the last one ended.
    engine.Step(1.5f * 4 + 0.25f);
    EXPECT_EQ(loops, 4);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
    // One step across 96 loops must still run the callback once for each. The tolerance is wider
    // because rounding adds up over the longer time.
    engine.Step(1.5f * 96);
    EXPECT_EQ(loops, 100);
    EXPECT_NEAR(X(), 0.25f, 1e-2f);
    EXPECT_TRUE(pulse.IsActive());
}

TEST_F(SequenceTest, KillingATargetKillsTheSequenceHoldingItsTween) {
    auto& other = engine.scene().CreateObject("other");
    int completions = 0;
    // Created without an object, so its tweens are its only tie to the objects.
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.Move(other.transform(), {1, 0, 0}, 1)).Append(MoveX(1, 1)).OnComplete([&] { ++completions; });
    engine.Step(1.5f);
    // At 1.5 seconds the second move is half done. Killing that tween stops the sequence there,
    // without calling OnComplete.
    tweens.KillAll(object);
    engine.Step(2);
    EXPECT_EQ(sequence.State(), TweenState::Killed);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(X(), 1);
}

TEST_F(SequenceTest, SequenceDiesWithAnyObjectItAnimates) {
    auto& other = engine.scene().CreateObject("other");
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(MoveX(1, 1)).Append(tweens.Move(other.transform(), {1, 0, 0}, 1));
    // Destroyed before the first step, while its move is still waiting behind the other one.
    // Without it the three-second step would complete the sequence.
    other.Destroy();
    engine.Step(3);
    EXPECT_EQ(sequence.State(), TweenState::Killed);
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    int after = 0;
    Sequence sequence = tweens.CreateSequence(&object);
    // The kill takes effect in the middle of a step: the second callback is due at the same time 0
    // and the move lies within the same two seconds, yet neither plays.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback([&] { ++after; }).Append(MoveX(1, 1));
    engine.Step(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(sequence.State(), TweenState::Killed);
}

TEST_F(SequenceTest, RefusesTweensItCannotPlay) {
    float a = 0, b = 0, c = 0;
    auto fill = [&](float& value) {
        // Capturing the reference parameter by reference binds to the caller's variable, so the
        // lambdas stay valid after fill returns.
        return tweens.To<float>(&object, &value, [&value] { return value; }, [&value](float v) { value = v; }, 1, 1);
    };
    Sequence first = tweens.CreateSequence();
    Sequence second = tweens.CreateSequence();
    Tween shared = fill(a);
    first.Append(shared);
    second.Append(shared);               // already in `first`
    second.Append(first).Append(first);  // the second time it is already in `second`
    first.Append(second);                // a cycle
    Tween endless = fill(b).SetLoops(-1);
    second.Append(endless);              // never ends
    engine.Step(0.5f);
    second.Append(fill(c));              // `second` has started
    engine.Step(0.5f);
    // `second` holds only `first`, one second long.
    EXPECT_EQ(second.State(), TweenState::Completed);
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(endless.IsActive());
    // Half of its second has passed. No ease was set, and 0.75 is what OutQuad gives at 0.5;
    // linear would give 0.5.
    EXPECT_NEAR(c, 0.75f, 1e-3f);  // plays by itself
}

}  // namespace
