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
    std::shared_ptr<const void> keepAlive;  // what the routine waits on, held until it has resumed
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
    // A constructor, not an aggregate: clang (the fuzz build) has no parenthesised aggregate init.
    WaitForSeconds(float waitSeconds) : seconds(waitSeconds) {}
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

// GCC 12 copies a temporary co_await operand bitwise and destroys both
// copies, so an awaitable must own nothing through its members. The two below
// keep what they own on the heap and hand it to the routine's wait in
// await_suspend (which always runs, and resumes at once when there is nothing
// to wait for); their members are plain pointers.
struct WaitUntil {
    std::function<bool()>* condition;

    template <typename Condition>
    WaitUntil(Condition&& test) : condition(new std::function<bool()>(std::forward<Condition>(test))) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle) const {
        std::unique_ptr<std::function<bool()>> owned(condition);
        const bool done = (*owned)();
        handle.promise().wait = {RoutineWait::Kind::Predicate, 0, 0, std::move(*owned), nullptr};
        return !done;
    }
    void await_resume() const noexcept {}
};

// Waits for an asynchronous result (e.g. a web request's shared state) and
// yields it; the state is kept alive until the routine has read it.
template <typename State>
struct WaitForResult {
    State* watched;
    std::shared_ptr<const void>* holder;

    WaitForResult(std::shared_ptr<State> state)
        : watched(state.get()), holder(new std::shared_ptr<const void>(std::move(state))) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle) const {
        std::unique_ptr<std::shared_ptr<const void>> owned(holder);
        State* const target = watched;
        const bool done = target->IsDone();
        handle.promise().wait = {RoutineWait::Kind::Predicate, 0, 0, [target] { return target->IsDone(); },
                                 std::move(*owned)};
        return !done;
    }
    decltype(auto) await_resume() const { return watched->Result(); }
};

}  // namespace engine
