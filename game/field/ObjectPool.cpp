/*
 * Keeps copies of one template ready for reuse: PoolQueue tracks the idle ones, and the creator
 * makes more when none is left. Init comes first, because Get clones the stored template once the
 * queue is empty.
 */
#include "game/field/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "game/field/ObjectPoolManager.h"

namespace game {

void ObjectPool::Init(engine::Prefab templateObject, int count) {
    template_ = std::move(templateObject);
    for (int i = 0; i < count; ++i) pool_.Add(createInstance_(template_));
}

engine::GameObject& ObjectPool::Get(engine::Vector3 position, engine::Transform* parent) {
    return pool_.Take([this]() -> engine::GameObject& { return createInstance_(template_); }, position, parent);
}

void ObjectPool::Return(engine::GameObject& instance) { pool_.Return(instance); }

void ObjectPool::Return(engine::GameObject& instance, float delay) {
    // The pool is no component, so the manager runs the wait and must exist by now.
    ObjectPoolManager::Instance->StartRoutine(ReturnAfter(&instance, delay));
}

engine::Routine ObjectPool::ReturnAfter(engine::GameObject* instance, float delay) {
    co_await engine::WaitForSeconds{delay};
    Return(*instance);
}

}  // namespace game
