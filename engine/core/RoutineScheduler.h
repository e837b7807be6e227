#pragma once
// Owns every running routine of a scene and resumes each when its wait is
// over, once per frame. Each end is reported once through the routine's
// state: completed, stopped (its owner ended it) or failed (it threw; logged).
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component& owner);
    // Resumes every routine whose wait is over.
    void Tick();
    int RunningCount() const;

private:
    struct Entry {
        Component* owner;  // null once the owner has let go of it
        Routine::Handle handle;
        std::shared_ptr<RoutineState> state;
    };
    bool IsReady(const Entry& entry) const;
    void Resume(size_t index);
    void Finish(Entry& entry, RoutineState state);
    void Compact();

    std::vector<Entry> entries_;
};

}  // namespace engine
