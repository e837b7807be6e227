/*
 * Compares two sheets by what the player can see of them.
 */
#include "game/services/StandInSheetView.h"

#include <algorithm>

namespace game {

bool StandInSheetView::LooksLike(const StandInSheetView& other) const {
    return fullScreen == other.fullScreen && icon.texture == other.icon.texture && title == other.title && message == other.message &&
           rows == other.rows &&
           std::equal(buttons.begin(), buttons.end(), other.buttons.begin(), other.buttons.end(),
                      [](const StandInSheetButton& a, const StandInSheetButton& b) {
                          // The callbacks are left out because std::function has no equality of
                          // its own. Passing both ends to std::equal makes a different number of
                          // buttons count as a difference.
                          return a.caption == b.caption && a.style == b.style;
                      });
}

}  // namespace game
