/*
 * Turns a screen point into a world point and returns the first active handler on the colliders
 * found there.
 */
#include "engine/input/WorldRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PointerHandler.h"

namespace engine {

PointerHit WorldRaycaster::Raycast(Vector2 screen) {
    const Vector3 world = Camera::MainView().ScreenToWorld(screen);
    for (BoxCollider2D* collider : Physics2D::OverlapPointAll({world.x, world.y})) {
        for (const auto& component : collider->gameObject().components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            // An inactive handler, or a collider without one, does not end the search, so the next
            // collider gets its chance.
            if (handler && component->isActiveAndEnabled()) return PointerHit::On(*handler);
        }
    }
    return PointerHit::Miss();
}

}  // namespace engine
