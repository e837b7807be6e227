#pragma once
// A rectangular 2D hit area in the world: `size` and `offset` in the object's
// local units, placed at its world position and stretched by its lossy scale
// (rotation is ignored). Point queries (Physics2D) and the pointer find it
// while it is enabled and its object active. Where areas overlap, the higher
// sortingOrder is on top, then the one created later, as sprites are drawn.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    BoxCollider2D();

    Vector2 size{1, 1};
    Vector2 offset{0, 0};
    int sortingOrder = 0;

    // World-space bounds (x, y: the bottom-left corner).
    Rect WorldBounds() const;
    bool OverlapPoint(Vector2 worldPoint) const { return WorldBounds().Contains(worldPoint); }
    // Later-created areas have higher serials.
    uint64_t serial() const { return serial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline uint64_t nextSerial_ = 0;
    uint64_t serial_;
};

}  // namespace engine
