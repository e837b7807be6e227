#include "game/field/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/field/ObjectPoolManager.h"

namespace game {

void ObjectPool::Init(engine::Prefab templateObject, int count) {
    template_ = std::move(templateObject);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& made = createInstance_(template_);
        made.SetActive(false);
        pool_.push_back(&made);
        pooled_.insert(&made);
    }
}

engine::GameObject& ObjectPool::Get(engine::Vector3 position, engine::Transform* parent) {
    engine::GameObject* taken = nullptr;
    if (!pool_.empty()) {
        taken = pool_.front();
        pool_.pop_front();
        pooled_.erase(taken);
    } else {
        taken = &createInstance_(template_);
    }
    engine::Transform& transform = taken->transform();
    transform.SetParent(parent, true);
    transform.SetPosition(position);
    transform.SetLocalRotationZ(transform.localRotationZ() - transform.rotationZ());
    transform.SetLocalScale(engine::Vector3::One());
    taken->SetActive(true);
    return *taken;
}

void ObjectPool::Return(engine::GameObject& instance) {
    // An instance queued twice would later be handed out to two users at once.
    if (!pooled_.insert(&instance).second) {
        engine::Log::Info("Object pool: ignored a second return of \"" + instance.name() + "\"");
        return;
    }
    instance.SetActive(false);
    pool_.push_back(&instance);
}

void ObjectPool::Return(engine::GameObject& instance, float delay) {
    ObjectPoolManager::Instance->StartRoutine(ReturnAfter(&instance, delay));
}

bool ObjectPool::Holds(const engine::GameObject& instance) const { return pooled_.count(&instance) != 0; }

engine::Routine ObjectPool::ReturnAfter(engine::GameObject* instance, float delay) {
    co_await engine::WaitForSeconds{delay};
    Return(*instance);
}

}  // namespace game
