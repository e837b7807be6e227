/*
 * Builds one filled pool per hit effect template and publishes itself as the shared instance. The
 * templates must be set before Awake, which reads them once.
 */
#include "game/field/ObjectPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void ObjectPoolManager::Awake() {
    Instance = this;
    HitParticlePools.clear();
    HitParticlePools.reserve(HitParticleTemplates.size());
    for (const engine::Prefab& templateObject : HitParticleTemplates) {
        auto& pool = HitParticlePools.emplace_back(std::make_unique<ObjectPool>(
            [this](const engine::Prefab& made) -> engine::GameObject& { return CreateInstance(made); }));
        pool->Init(templateObject, HIT_PARTICLE_POOL_SIZE);
    }
}

void ObjectPoolManager::OnDestroy() {
    // Clears the pointer only if it is still its own, so a manager that has since taken over stays
    // reachable.
    if (Instance == this) Instance = nullptr;
}

engine::GameObject& ObjectPoolManager::CreateInstance(const engine::Prefab& templateObject) {
    return templateObject.Instantiate(gameObject().scene());
}

}  // namespace game
