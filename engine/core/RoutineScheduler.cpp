/*
 * Runs coroutines from start to end: Start runs the body to its first wait, Tick polls the waits
 * and resumes those that are over, and Finish destroys the frame. Stopping only marks the shared
 * state, since a routine may stop itself while its body is running; Compact, at the end of Tick,
 * then frees the frame. Entries are erased nowhere else, so indexes stay valid during a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) Finish(entry, RoutineState::Stopped);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>(RoutineState::Running);
    entries_.push_back({&owner, routine.Release(), state});
    // The count lets StopAll skip the scan for a component without routines; Finish and StopAll
    // each take one off when they clear the owner.
    ++owner.routines_;
    Resume(entries_.size() - 1);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!handle.IsRunning()) return;
    *handle.Shared() = RoutineState::Stopped;  // the frame is destroyed at the next safe point
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routines_ == 0) return;
    for (auto& entry : entries_) {
        if (entry.owner != &owner) continue;
        if (*entry.state == RoutineState::Running) *entry.state = RoutineState::Stopped;
        entry.owner = nullptr;  // the owner may be freed before the frame is
        --owner.routines_;
    }
}

bool RoutineScheduler::IsReady(const Entry& entry) const {
    const auto& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::Until:
            // The small tolerance accepts a clock that rounding has left just short of the target.
            return wait.afterFrame < Time::FrameCount() && Time::TimeSinceStart() >= wait.untilTime - 1e-9;
        case RoutineWait::Kind::NextFrame: return wait.afterFrame < Time::FrameCount();
        case RoutineWait::Kind::Predicate: return wait.predicate();
        case RoutineWait::Kind::None: return true;
    }
    return true;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass are looked at from the next frame on.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (*entries_[i].state != RoutineState::Running) continue;
        bool ready = false;
        try {
            ready = IsReady(entries_[i]);
        } catch (const std::exception& error) {
            Log::Error(std::string("routine wait condition threw: ") + error.what());
            // A std::exception from the condition ends only this routine; the pass goes on with
            // the rest.
            Finish(entries_[i], RoutineState::Failed);
            continue;
        }
        if (ready) Resume(i);
    }
    Compact();
}

void RoutineScheduler::Resume(size_t index) {
    // Copy what we need: the body may start routines and grow entries_.
    const Routine::Handle handle = entries_[index].handle;
    const auto state = entries_[index].state;
    // What the routine waited on lives until it has resumed (it may hold the awaited result).
    const RoutineWait finished = std::exchange(handle.promise().wait, {});
    // The wait was emptied first, so the one the body sets at its next co_await is kept.
    handle.resume();
    // Looked up again after the resume, as a push_back in Start may have moved the entries.
    Entry& entry = entries_[index];
    if (handle.promise().exception) {
        try {
            std::rethrow_exception(handle.promise().exception);
        } catch (const std::exception& error) {
            Log::Error(std::string("routine failed: ") + error.what());
        } catch (...) {
            Log::Error("routine failed with an unknown exception");
        }
        Finish(entry, RoutineState::Failed);
    } else if (handle.done()) {
        // A routine stopped during its own last run ends as Stopped, not Completed.
        Finish(entry, *state == RoutineState::Running ? RoutineState::Completed : *state);
    }
}

void RoutineScheduler::Finish(Entry& entry, RoutineState state) {
    // A null handle marks an entry already finished, so a second call does nothing.
    if (!entry.handle) return;
    if (*entry.state == RoutineState::Running) *entry.state = state;
    if (entry.owner) {
        --entry.owner->routines_;
        entry.owner = nullptr;
    }
    entry.handle.destroy();
    entry.handle = {};
}

void RoutineScheduler::Compact() {
    for (auto& entry : entries_) {
        if (entry.handle && *entry.state != RoutineState::Running) Finish(entry, *entry.state);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.handle && *e.state == RoutineState::Running;
    }));
}

}  // namespace engine
