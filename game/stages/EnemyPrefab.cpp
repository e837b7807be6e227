/*
 * Describes how a monster object is put together; the steps run on the root object of the copy
 * being made.
 */
#include "game/stages/EnemyPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/stages/Enemy.h"
#include "game/ui/Breathing.h"

namespace game {

engine::Prefab EnemyPrefab::Make() {
    return engine::Prefab("Enemy", [](engine::GameObject& root) {
        auto& picture = root.AddComponent<engine::SpriteRenderer>();
        picture.sortingOrder = SORTING_ORDER;
        root.AddComponent<Breathing>();
        // Breathing is already on the object by now, where Enemy::Awake looks it up.
        root.AddComponent<Enemy>().m_spriteRenderer = &picture;
    });
}

}  // namespace game
