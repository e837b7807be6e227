#include "game/field/UnitPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "game/field/Unit.h"

namespace game {

engine::Prefab UnitPrefab::Make() {
    return engine::Prefab("Unit", [](engine::GameObject& root) {
        auto& picture = root.AddComponent<engine::SpriteRenderer>();
        auto& hitArea = root.AddComponent<engine::BoxCollider2D>();
        hitArea.size = {HIT_WIDTH, HIT_HEIGHT};
        hitArea.offset = {0, HIT_HEIGHT * 0.5f};
        root.AddComponent<Unit>().m_spriteRenderer = &picture;
    });
}

}  // namespace game
