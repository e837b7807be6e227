/*
 * Frees coroutine frames a Routine still holds and records in the promise what a suspended routine
 * waits for.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    auto& wait = handle.promise().wait;
    // The scheduler asks for a later frame as well as the time, so 0 seconds still waits one
    // frame.
    wait = {RoutineWait::Kind::Until, Time::TimeSinceStart() + seconds, Time::FrameCount(), nullptr, nullptr};
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    handle.promise().wait = {RoutineWait::Kind::NextFrame, 0, Time::FrameCount(), nullptr, nullptr};
}

}  // namespace engine
