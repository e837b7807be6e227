#pragma once
// The main scene's pools of hit effects: one pool per effect template, filled
// when the scene is built. It also hosts the delayed returns of its pools.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/field/ObjectPool.h"

namespace game {

class ObjectPoolManager : public engine::Component {
public:
    static constexpr int HIT_PARTICLE_POOL_SIZE = 80;

    static inline ObjectPoolManager* Instance = nullptr;

    // Set in the scene.
    std::vector<engine::Prefab> HitParticleTemplates;
    // One pool per template, same index; built when the manager is created.
    std::vector<std::unique_ptr<ObjectPool>> HitParticlePools;

    // A new copy of the template at the top level of the scene.
    engine::GameObject& CreateInstance(const engine::Prefab& templateObject);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
