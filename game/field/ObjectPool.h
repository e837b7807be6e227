#pragma once
// A first-in first-out pool of plain scene objects (the hit effects), one
// template per pool. Idle instances are inactive; Get hands out the one idle
// longest, making a new copy only when none is idle.
#include <deque>
#include <functional>
#include <unordered_set>

#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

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

    int IdleCount() const { return static_cast<int>(pool_.size()); }
    bool Holds(const engine::GameObject& instance) const;

private:
    engine::Routine ReturnAfter(engine::GameObject* instance, float delay);

    Creator createInstance_;
    engine::Prefab template_;
    std::deque<engine::GameObject*> pool_;  // idle instances, longest idle first
    std::unordered_set<const engine::GameObject*> pooled_;  // the same, for the double-return guard
};

}  // namespace game
