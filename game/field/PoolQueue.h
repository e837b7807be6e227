#pragma once
// The idle instances of one pool, first in first out, shared by every pool of
// the game (plain scene objects and typed components alike). Idle instances
// are inactive; Take hands out the one idle longest and makes a new one only
// when none is idle. T is engine::GameObject or a component type.
#include <deque>
#include <functional>
#include <type_traits>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

template <typename T>
class PoolQueue {
public:
    // Files a fresh instance as idle.
    void Add(T& instance) {
        ObjectOf(instance).SetActive(false);
        idle_.push_back(&instance);
        queued_.insert(&instance);
    }

    // Active, under parent (none: the top level), at position with no rotation and scale 1.
    T& Take(const std::function<T&()>& make, engine::Vector3 position, engine::Transform* parent) {
        T* taken = nullptr;
        if (!idle_.empty()) {
            taken = idle_.front();
            idle_.pop_front();
            queued_.erase(taken);
        } else {
            taken = &make();
        }
        engine::Transform& transform = ObjectOf(*taken).transform();
        transform.SetParent(parent, true);
        transform.SetPosition(position);
        transform.SetLocalRotationZ(transform.localRotationZ() - transform.rotationZ());
        transform.SetLocalScale(engine::Vector3::One());
        ObjectOf(*taken).SetActive(true);
        return *taken;
    }

    void Return(T& instance) {
        // An instance queued twice would later be handed out to two users at once.
        if (queued_.count(&instance) != 0) {
            engine::Log::Info("Pool: ignored a second return of \"" + ObjectOf(instance).name() + "\"");
            return;
        }
        Add(instance);
    }

    int IdleCount() const { return static_cast<int>(idle_.size()); }
    bool Holds(const T& instance) const { return queued_.count(&instance) != 0; }

private:
    static engine::GameObject& ObjectOf(T& instance) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return instance;
        } else {
            return instance.gameObject();
        }
    }

    std::deque<T*> idle_;  // longest idle first
    std::unordered_set<const T*> queued_;  // the same instances, for the double-return guard
};

}  // namespace game
