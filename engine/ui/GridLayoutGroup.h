#pragma once
// Children in rows of `columns` cells of one size, left to right, top to
// bottom, the rows centred in the group's width.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 cellSpacing{0, 0};
    int columns = 3;
    void Rebuild() override;
};

}  // namespace engine
