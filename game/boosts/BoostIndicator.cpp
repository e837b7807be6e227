/*
 * Asks for the boost's state each frame but touches the pictures' alpha only when the answer
 * changes.
 */
#include "game/boosts/BoostIndicator.h"

#include "engine/ui/Image.h"

namespace game {

void BoostIndicator::LateUpdate() {
    const int on = isOn_() ? 1 : 0;
    if (on == shown_) return;
    shown_ = on;
    const float alpha = on ? 1.0f : OFF_ALPHA;
    if (icon) icon->color.a = alpha;
    if (ring) ring->color.a = alpha;
}

}  // namespace game
