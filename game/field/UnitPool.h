#pragma once
// A self-contained pool of hero units as a scene component of its own: it
// makes PoolCount copies of its template when created. Nothing in the game
// takes from it; the field uses ComponentPoolManager::UnitPool.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "game/field/ComponentPool.h"
#include "game/field/Unit.h"

namespace game {

class UnitPool : public engine::Component {
public:
    // Set in the scene.
    engine::Prefab Template;
    int PoolCount = 0;

    Unit& Get(engine::Vector3 position, engine::Transform* parent) { return pool_.Get(position, parent); }
    void Return(Unit& unit) { pool_.Return(unit); }
    int IdleCount() const { return pool_.IdleCount(); }

protected:
    void Awake() override;

private:
    ComponentPool<Unit> pool_{[this](const engine::Prefab& made) -> engine::GameObject& {
        return made.Instantiate(gameObject().scene());
    }};
};

}  // namespace game
