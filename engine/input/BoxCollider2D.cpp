/*
 * Works out a box's world rectangle from its transform at each call, and keeps the box listed for
 * point queries while it is enabled.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Physics2D.h"

namespace engine {

BoxCollider2D::BoxCollider2D() : serial_(++nextSerial_) {}

Rect BoxCollider2D::WorldBounds() const {
    const Vector3 scale = transform().lossyScale();
    const Vector3 position = transform().position();
    const float width = size.x * std::fabs(scale.x);
    const float height = size.y * std::fabs(scale.y);
    // The offset keeps the scale's sign, unlike the size: at scale -2 an offset of 1 moves the
    // centre 2 to the left.
    const float centreX = position.x + offset.x * scale.x;
    const float centreY = position.y + offset.y * scale.y;
    return {centreX - width / 2, centreY - height / 2, width, height};
}

void BoxCollider2D::OnEnable() { Physics2D::Register(*this); }

void BoxCollider2D::OnDisable() { Physics2D::Unregister(*this); }

}  // namespace engine
