/*
 * Assembles the hero unit in code: the prefab carries a function that adds the components and mark
 * children to the root it is given, then links them by pointer. UnitLook and Unit end up pointing
 * at each other, since the look reads the unit's state and the unit's users reach the look through
 * it.
 */
#include "game/field/UnitPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "game/field/Unit.h"
#include "game/field/UnitLook.h"

namespace game {

namespace {

engine::SpriteRenderer& Mark(engine::GameObject& root, const char* name, engine::Vector3 place, bool shown) {
    engine::GameObject& child = root.scene().CreateObject(name, &root.transform());
    child.transform().SetLocalPosition(place);
    auto& renderer = child.AddComponent<engine::SpriteRenderer>();
    child.SetActive(shown);
    return renderer;
}

}  // namespace

engine::Prefab UnitPrefab::Make() {
    return engine::Prefab("Unit", [](engine::GameObject& root) {
        auto& picture = root.AddComponent<engine::SpriteRenderer>();
        auto& hitArea = root.AddComponent<engine::BoxCollider2D>();
        hitArea.size = {HIT_WIDTH, HIT_HEIGHT};
        // Raising the box by half its height makes it span y from 0 to 1 above the root.
        hitArea.offset = {0, HIT_HEIGHT * 0.5f};
        auto& look = root.AddComponent<UnitLook>();
        look.shadow = &Mark(root, "Shadow", {0, 0.02f, 0}, false);
        look.glow = &Mark(root, "Glow", {0, 0, 0}, false);
        look.flash = &Mark(root, "Flash", {0, 0, 0}, false);
        look.plate = &Mark(root, "Plate", {0, 0, 0}, true);
        look.combineLockBadge = &Mark(root, "CombineLock", {-BADGE_X, BADGE_Y, 0}, false);
        // The second badge sits at 0.95 - 0.38 = 0.57.
        look.attackLockBadge = &Mark(root, "AttackLock", {-BADGE_X, BADGE_Y - BADGE_STEP, 0}, false);
        auto& unit = root.AddComponent<Unit>();
        unit.m_spriteRenderer = &picture;
        unit.m_look = &look;
        // UnitLook::LateUpdate does nothing while this link is null.
        look.unit = &unit;
    });
}

}  // namespace game
