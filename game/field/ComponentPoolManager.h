#pragma once
// The main scene's pools of typed objects: hero units, floating damage numbers
// and floating texts, filled when the scene is built so that play creates no
// objects while a pool has idle ones.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/field/ComponentPool.h"
#include "game/field/Unit.h"
#include "game/ui/OutlineNumber.h"
#include "game/ui/OutlineText.h"

namespace game {

class ComponentPoolManager : public engine::Component {
public:
    static constexpr int UNIT_POOL_SIZE = 500;
    static constexpr int OUTLINE_NUMBER_POOL_SIZE = 250;
    static constexpr int OUTLINE_TEXT_POOL_SIZE = 250;

    static inline ComponentPoolManager* Instance = nullptr;

    // Set in the scene.
    engine::Prefab UnitTemplate;
    engine::Prefab OutlineNumberTemplate;
    engine::Prefab OutlineTextTemplate;

    ComponentPool<Unit> UnitPool{Creator()};
    ComponentPool<OutlineNumber> OutlineNumberPool{Creator()};
    ComponentPool<OutlineText> OutlineTextPool{Creator()};

    // A new copy of the template at the top level of the scene.
    engine::GameObject& CreateInstance(const engine::Prefab& templateObject);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<engine::GameObject&(const engine::Prefab&)> Creator() {
        return [this](const engine::Prefab& made) -> engine::GameObject& { return CreateInstance(made); };
    }
};

}  // namespace game
