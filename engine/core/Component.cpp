/*
 * Turns changes of a component's enabled flag into OnEnable and OnDisable calls, and hands its
 * routines to the scene's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    // Before Awake, after destruction or under an inactive object, only the flag changes.
    if (!awakened_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (value && !enableNotified_) {
        // Set before the callback, so that an OnEnable which disables its own component still gets
        // the matching OnDisable.
        enableNotified_ = true;
        owner_->scene().JoinPasses(*this);
        OnEnable();
        owner_->scene().RequestStart(*this);
    } else if (!value && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return owner_->scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { owner_->scene().routines().Stop(handle); }

void Component::StopAllRoutines() { owner_->scene().routines().StopAll(*this); }

}  // namespace engine
