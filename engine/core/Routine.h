#pragma once
// Routines that wait: C++20 coroutines started on a component
// (Component::StartRoutine) and resumed by the scene once per frame, after the
// frame callbacks. A routine ends with its component: when the component is
// destroyed or its object deactivated, the routine is stopped and its frame
// destroyed. The awaitables:
//   co_await WaitForSeconds(1.5f);      // game seconds
//   co_await NextFrame();
//   co_await WaitUntil([&] { return done; });
//   auto value = co_await WaitForResult(asyncState);  // anything with IsDone() and Result()
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

enum class RoutineState { Running, Completed, Stopped, Failed };

// What a routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { None, Until, NextFrame, Predicate } kind = Kind::None;
    double untilTime = 0;
    long afterFrame = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The caller's view of a started routine: its state, and a way to ask whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && *state_ == RoutineState::Running; }
    RoutineState State() const { return state_ ? *state_ : RoutineState::Stopped; }
    const std::shared_ptr<RoutineState>& Shared() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits for this many game seconds (never less than to the next frame).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// GCC 12 can destroy a co_await operand twice; the awaitables below move what
// they own into the routine's wait, so the second destruction finds nothing.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait = {RoutineWait::Kind::Predicate, 0, 0, std::move(condition)};
    }
    void await_resume() const noexcept {}
};

// Waits for an asynchronous result (e.g. a web request's shared state) and
// yields it. The routine keeps the state alive (a parameter or a local), so
// the awaitable holds only a plain pointer and stays trivially destructible.
template <typename State>
struct WaitForResult {
    State* state;
    WaitForResult(const std::shared_ptr<State>& shared) : state(shared.get()) {}
    bool await_ready() const { return state->IsDone(); }
    void await_suspend(Routine::Handle handle) const {
        State* watched = state;
        handle.promise().wait = {RoutineWait::Kind::Predicate, 0, 0, [watched] { return watched->IsDone(); }};
    }
    decltype(auto) await_resume() const { return state->Result(); }
};

}  // namespace engine
