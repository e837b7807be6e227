#pragma once
// A pool of plain scene objects (the hit effects), one template per pool; the
// queue of idle instances is a PoolQueue.
#include <functional>

#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/field/PoolQueue.h"

namespace game {

class ObjectPool {
public:
    using Creator = std::function<engine::GameObject&(const engine::Prefab&)>;

    explicit ObjectPool(Creator createInstance) : createInstance_(std::move(createInstance)) {}

    void Init(engine::Prefab templateObject, int count);
    // Active, under parent (none: the top level), at position with no rotation and scale 1.
    engine::GameObject& Get(engine::Vector3 position, engine::Transform* parent);
    void Return(engine::GameObject& instance);
    // Returns it after `delay` seconds of game time; it stays visible until then.
    void Return(engine::GameObject& instance, float delay);

    int IdleCount() const { return pool_.IdleCount(); }
    bool Holds(const engine::GameObject& instance) const { return pool_.Holds(instance); }

private:
    engine::Routine ReturnAfter(engine::GameObject* instance, float delay);

    Creator createInstance_;
    engine::Prefab template_;
    PoolQueue<engine::GameObject> pool_;
};

}  // namespace game
