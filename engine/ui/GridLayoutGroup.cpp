/*
 * Gives each active child with a RectTransform the next cell, then can set the group's own height
 * from the number of rows used. Skipped children take no cell, so no gaps appear.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Rebuild() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    // At least one column, since the index is divided by this below.
    const int perRow = std::max(columns, 1);
    const float rowWidth = perRow * cellSize.x + (perRow - 1) * cellSpacing.x;
    const float innerWidth = own->Size().x - padding.left - padding.right;
    // An inner width of 400 with three 100-wide cells and no spacing leaves 50 on the left; a row
    // wider than the group starts at the left padding and runs over on the right.
    const float startX = padding.left + std::max(0.0f, (innerWidth - rowWidth) * 0.5f);
    int index = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || !object.activeSelf()) continue;
        const int column = index % perRow, row = index / perRow;
        rect->SetAnchors({0, 1}, {0, 1}, {0, 1});
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = {startX + column * (cellSize.x + cellSpacing.x),
                                  -padding.top - row * (cellSize.y + cellSpacing.y)};
        ++index;
    }
    if (fitContentHeight) {
        // Rounds up: 7 children in 3 columns make 3 rows, and no children make 0.
        const int rows = (index + perRow - 1) / perRow;
        own->sizeDelta.y = padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * cellSpacing.y;
    }
}

}  // namespace engine
