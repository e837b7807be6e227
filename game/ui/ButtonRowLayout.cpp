/*
 * Measures the row, gives its active children one common width and places them from left to right
 * as a centred group. Hidden children take no space, so the row closes up around them on the next
 * Rebuild.
 */
#include "game/ui/ButtonRowLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ButtonRowLayout::Rebuild() {
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    if (!own) return;
    std::vector<engine::RectTransform*> cells;
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
        if (rect && child->gameObject().activeSelf()) cells.push_back(rect);
    }
    // The widths below are divided by the number of cells, which must not be zero.
    if (cells.empty()) return;
    const engine::Vector2 size = own->Size();
    const float count = float(cells.size());
    const float inner = size.x - padding.left - padding.right;
    // With an inner width of 500, spacing 10 and two cells, 245 would fit but 220 is the cap; the
    // pair takes 450, and the 50 left over shifts the first cell 25 to the right.
    const float width = std::min(maxCellWidth, (inner - spacing * (count - 1)) / count);
    const float height = size.y - padding.top - padding.bottom;
    float x = padding.left + (inner - (width * count + spacing * (count - 1))) / 2;
    for (engine::RectTransform* cell : cells) {
        // Anchors and pivot all go to the bottom left corner, so positions count from the row's
        // own corner.
        cell->SetAnchors({0, 0}, {0, 0}, {0, 0});
        cell->sizeDelta = {width, height};
        cell->anchoredPosition = {x, padding.bottom};
        x += width + spacing;
    }
}

}  // namespace game
