/*
 * Places the active children from the top down by a running y that goes negative, then can size
 * the group to fit them.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Rebuild() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    float y = -padding.top;
    bool first = true;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || !object.activeSelf()) continue;
        if (!first) y -= spacing;
        first = false;
        const float height = rect->sizeDelta.y;
        if (expandWidth) {
            rect->SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
            // Relative to the stretched anchors: padding of 10 left and 20 right makes the child
            // 30 narrower and shifts its centre 5 to the left.
            rect->sizeDelta.x = -(padding.left + padding.right);
            rect->anchoredPosition = {(padding.left - padding.right) * 0.5f, y};
        } else {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
            rect->anchoredPosition = {(padding.left - padding.right) * 0.5f, y};
        }
        // Two children of 50 with spacing 5 and padding 10 end at -115, giving a fitted height of
        // 125.
        y -= height;
    }
    // Content rectangles that fit their children are anchored at a single height.
    if (fitContentHeight) own->sizeDelta.y = -y + padding.bottom;
}

}  // namespace engine
