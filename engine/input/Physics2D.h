#pragma once
// Point queries over the 2D hit areas that are enabled on active objects.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class BoxCollider2D;

class Physics2D {
public:
    // Every area containing the point (edges included), topmost first:
    // higher sortingOrder first, then the later created.
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 worldPoint);
    // The topmost of those, or null.
    static BoxCollider2D* OverlapPoint(Vector2 worldPoint);

private:
    friend class BoxCollider2D;
    static void Register(BoxCollider2D& collider);
    static void Unregister(BoxCollider2D& collider);

    static inline std::vector<BoxCollider2D*> active_;
};

}  // namespace engine
