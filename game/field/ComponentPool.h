#pragma once
// A pool of scene objects that carry a component of type T (hero units,
// floating numbers, floating texts), made from one template; the queue of idle
// instances is a PoolQueue.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "game/field/PoolQueue.h"

namespace game {

template <typename T>
class ComponentPool {
public:
    // Makes one copy of a template at the top level of the scene (the owning manager's CreateInstance).
    using Creator = std::function<engine::GameObject&(const engine::Prefab&)>;

    explicit ComponentPool(Creator createInstance) : createInstance_(std::move(createInstance)) {}

    void Init(engine::Prefab templateObject, int count) {
        template_ = std::move(templateObject);
        for (int i = 0; i < count; ++i) pool_.Add(Make());
    }

    T& Get(engine::Vector3 position, engine::Transform* parent) {
        return pool_.Take([this]() -> T& { return Make(); }, position, parent);
    }
    void Return(T& instance) { pool_.Return(instance); }

    int IdleCount() const { return pool_.IdleCount(); }
    bool Holds(const T& instance) const { return pool_.Holds(instance); }

private:
    T& Make() {
        engine::GameObject& copy = createInstance_(template_);
        return *copy.GetComponent<T>();
    }

    Creator createInstance_;
    engine::Prefab template_;
    PoolQueue<T> pool_;
};

}  // namespace game
