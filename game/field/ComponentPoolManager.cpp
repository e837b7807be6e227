/*
 * Fills the three pools from their scene templates on waking; the pools call back into
 * CreateInstance for every object they make, so the manager must outlive their use.
 */
#include "game/field/ComponentPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void ComponentPoolManager::Awake() {
    Instance = this;
    UnitPool.Init(UnitTemplate, UNIT_POOL_SIZE);
    OutlineNumberPool.Init(OutlineNumberTemplate, OUTLINE_NUMBER_POOL_SIZE);
    OutlineTextPool.Init(OutlineTextTemplate, OUTLINE_TEXT_POOL_SIZE);
}

void ComponentPoolManager::OnDestroy() {
    // Leaves the pointer alone if another manager has replaced this one.
    if (Instance == this) Instance = nullptr;
}

engine::GameObject& ComponentPoolManager::CreateInstance(const engine::Prefab& templateObject) {
    return templateObject.Instantiate(gameObject().scene());
}

}  // namespace game
