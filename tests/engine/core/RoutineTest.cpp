/*
 * Drives coroutines on a Waiter component frame by frame and checks when they resume, what they
 * receive and how they end. The routines leave times or frame numbers in marks and an awaited
 * answer in received, which the tests read after stepping the engine. FakeAsync plays an answer
 * that comes later: the test sets value, then done, and the next frame hands the value over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct FakeAsync {
    bool done = false;
    int value = 0;
    bool IsDone() const { return done; }
    int Result() const { return value; }
};

class Waiter : public Component {
public:
    std::vector<double> marks;
    // -1 means nothing has arrived yet; the tests answer with 42 and 7.
    int received = -1;

    Routine WaitTwice() {
        marks.push_back(Time::TimeSinceStart());
        co_await WaitForSeconds(1.0f);
        marks.push_back(Time::TimeSinceStart());
        co_await WaitForSeconds(0.5f);
        marks.push_back(Time::TimeSinceStart());
    }
    Routine NextFrames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            marks.push_back(static_cast<double>(Time::FrameCount()));
        }
    }
    // The routine holds a reference, not a copy, so it sees later changes, and the caller's bool
    // must outlive the wait.
    Routine UntilFlag(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        marks.push_back(static_cast<double>(Time::FrameCount()));
    }
    Routine AwaitResult(std::shared_ptr<FakeAsync> state) { received = co_await WaitForResult(state); }
    // The awaited state lives only in the awaitable, as a platform answer does.
    static WaitForResult<FakeAsync> Ask(std::weak_ptr<FakeAsync>& asked) {
        auto state = std::make_shared<FakeAsync>();
        // The test gets only a weak pointer, so it can watch the state without keeping it alive.
        asked = state;
        return WaitForResult<FakeAsync>(state);
    }
    // The temporary awaitable lives in the coroutine's frame until the co_await expression ends,
    // so the state lasts until its result is read and goes right after.
    Routine AwaitTemporary(std::weak_ptr<FakeAsync>& asked) { received = co_await Ask(asked); }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }
};

class RoutineTest : public testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }
    Engine engine;
    // Declared after engine, since members are initialised in order and this one needs the
    // engine's scene.
    Waiter& waiter = engine.scene().CreateObject("waiter").AddComponent<Waiter>();
};

TEST_F(RoutineTest, WaitsInGameSecondsAndRunsToTheFirstWaitAtOnce) {
    engine.RunFrames(1);
    RoutineHandle handle = waiter.StartRoutine(waiter.WaitTwice());
    ASSERT_EQ(waiter.marks.size(), 1u);
    const double start = waiter.marks[0];
    engine.Step(2.0f);
    ASSERT_EQ(waiter.marks.size(), 3u);
    EXPECT_GE(waiter.marks[1] - start, 1.0 - 1e-6);
    // Routines resume on frames, so a wait may end up to a frame late but not early; 1e-6 absorbs
    // rounding.
    EXPECT_LT(waiter.marks[1] - start, 1.0 + Engine::FRAME_TIME);
    EXPECT_GE(waiter.marks[2] - waiter.marks[1], 0.5 - 1e-6);
    EXPECT_EQ(handle.State(), RoutineState::Completed);
}

TEST_F(RoutineTest, NextFrameAndConditionAndAsyncResult) {
    waiter.StartRoutine(waiter.NextFrames());
    const long first = Time::FrameCount();
    engine.RunFrames(4);
    // The loop waits three times, so the fourth frame adds no mark.
    EXPECT_EQ(waiter.marks, (std::vector<double>{double(first + 1), double(first + 2), double(first + 3)}));

    waiter.marks.clear();
    bool flag = false;
    waiter.StartRoutine(waiter.UntilFlag(flag));
    engine.RunFrames(3);
    EXPECT_TRUE(waiter.marks.empty());
    flag = true;
    engine.RunFrames(1);
    EXPECT_EQ(waiter.marks.size(), 1u);

    auto state = std::make_shared<FakeAsync>();
    waiter.StartRoutine(waiter.AwaitResult(state));
    engine.RunFrames(2);
    EXPECT_EQ(waiter.received, -1);
    state->value = 42;
    state->done = true;
    engine.RunFrames(1);
    EXPECT_EQ(waiter.received, 42);
}

TEST_F(RoutineTest, AwaitedStateHeldOnlyByTheAwaitableLivesUntilItIsRead) {
    std::weak_ptr<FakeAsync> asked;
    waiter.StartRoutine(waiter.AwaitTemporary(asked));
    engine.RunFrames(2);
    ASSERT_FALSE(asked.expired());
    EXPECT_EQ(asked.use_count(), 1);  // one owner: the routine's wait
    asked.lock()->value = 7;
    asked.lock()->done = true;
    engine.RunFrames(1);
    EXPECT_EQ(waiter.received, 7);
    EXPECT_TRUE(asked.expired());
}

TEST_F(RoutineTest, EndsWithItsComponentDeactivationOrDestruction) {
    RoutineHandle stoppedByDeactivation = waiter.StartRoutine(waiter.WaitTwice());
    waiter.gameObject().SetActive(false);
    engine.Step(2.0f);
    EXPECT_EQ(stoppedByDeactivation.State(), RoutineState::Stopped);
    // Two seconds would cover both waits (1 + 0.5), so the single mark, made at the start, shows
    // that the routine didn't resume.
    EXPECT_EQ(waiter.marks.size(), 1u);

    waiter.gameObject().SetActive(true);
    RoutineHandle stoppedByDestroy = waiter.StartRoutine(waiter.WaitTwice());
    waiter.gameObject().Destroy();
    engine.Step(2.0f);
    EXPECT_EQ(stoppedByDestroy.State(), RoutineState::Stopped);
    EXPECT_EQ(engine.scene().routines().RunningCount(), 0);
}

TEST_F(RoutineTest, ExplicitStopAndFailureAreReportedOnce) {
    RoutineHandle stopped = waiter.StartRoutine(waiter.WaitTwice());
    waiter.StopRoutine(stopped);
    RoutineHandle failed = waiter.StartRoutine(waiter.Throws());
    engine.Step(2.0f);
    EXPECT_EQ(stopped.State(), RoutineState::Stopped);
    EXPECT_EQ(failed.State(), RoutineState::Failed);
    // The one mark is from WaitTwice before its first wait; Throws makes none.
    EXPECT_EQ(waiter.marks.size(), 1u);
}

}  // namespace
