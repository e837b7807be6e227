#pragma once
// A first-in first-out pool of scene objects that carry a component of type T
// (hero units, floating numbers, floating texts). Idle instances are inactive;
// Get hands out the one idle longest, making a new copy only when none is idle.
#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

template <typename T>
class ComponentPool {
public:
    // Makes one copy of a template at the top level of the scene (the owning manager's CreateInstance).
    using Creator = std::function<engine::GameObject&(const engine::Prefab&)>;

    explicit ComponentPool(Creator createInstance) : createInstance_(std::move(createInstance)) {}

    void Init(engine::Prefab templateObject, int count) {
        template_ = std::move(templateObject);
        for (int i = 0; i < count; ++i) {
            T& made = Make();
            made.gameObject().SetActive(false);
            pool_.push_back(&made);
            pooled_.insert(&made);
        }
    }

    T& Get(engine::Vector3 position, engine::Transform* parent) {
        T* taken = nullptr;
        if (!pool_.empty()) {
            taken = pool_.front();
            pool_.pop_front();
            pooled_.erase(taken);
        } else {
            taken = &Make();
        }
        engine::Transform& transform = taken->transform();
        transform.SetParent(parent, true);
        transform.SetPosition(position);
        transform.SetLocalRotationZ(transform.localRotationZ() - transform.rotationZ());
        transform.SetLocalScale(engine::Vector3::One());
        taken->gameObject().SetActive(true);
        return *taken;
    }

    void Return(T& instance) {
        // An instance queued twice would later be handed out to two users at once.
        if (!pooled_.insert(&instance).second) {
            engine::Log::Info(std::string("Pool of ") + typeid(T).name() + ": ignored a second return of one instance");
            return;
        }
        instance.gameObject().SetActive(false);
        pool_.push_back(&instance);
    }

    int IdleCount() const { return static_cast<int>(pool_.size()); }
    bool Holds(const T& instance) const { return pooled_.count(const_cast<T*>(&instance)) != 0; }

private:
    T& Make() {
        engine::GameObject& copy = createInstance_(template_);
        return *copy.GetComponent<T>();
    }

    Creator createInstance_;
    engine::Prefab template_;
    std::deque<T*> pool_;  // idle instances, longest idle first
    std::unordered_set<T*> pooled_;  // the same instances, for the double-return guard
};

}  // namespace game
