#pragma once
// A behaviour attached to a GameObject. The scene calls, in this order:
//   Awake        once, when the component exists and its object is first active
//                (for a scene or a prefab: after the whole tree is built, so
//                fields set by the builder are there);
//   OnEnable     whenever it becomes active and enabled;
//   Start        once, before its first fixed step or frame;
//   FixedUpdate  every fixed step (Time::FixedDeltaTime);
//   Update, LateUpdate  every frame, before and after routines and tweens;
//   OnDisable / OnDestroy  when deactivated / at the end of the frame it was destroyed in;
//   OnApplicationPause(paused)  when the app goes to the background and back.
#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Its object's destruction has taken effect (at the end of the frame it was destroyed in).
    bool IsDestroyed() const { return destroyed_; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Most components implement none of the per-frame callbacks. These versions
    // mark that the class has none, so the scene drops it from that pass.
    virtual void FixedUpdate() { lacks_ |= LACKS_FIXED_UPDATE; }
    virtual void Update() { lacks_ |= LACKS_UPDATE; }
    virtual void LateUpdate() { lacks_ |= LACKS_LATE_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    static constexpr uint8_t LACKS_FIXED_UPDATE = 1, LACKS_UPDATE = 2, LACKS_LATE_UPDATE = 4;

    GameObject* owner_ = nullptr;
    uint8_t lacks_ = 0;     // per-frame callbacks its class does not implement
    uint8_t inPasses_ = 0;  // the pass lists that hold it (the same bits)
    uint64_t order_ = 0;    // registration order, the order of every pass
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    int routines_ = 0;             // routines the scheduler holds for it, so StopAll can skip the search
};

}  // namespace engine
