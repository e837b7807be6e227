#pragma once
// Positions in the item catalog whose items have fixed roles: the improvement caps raise these items to
// their limit, and the shop keeps some limits unscaled by REBORN.
#include <cstddef>

namespace game {

struct ItemCatalogPositions {
    static constexpr std::size_t MIN_ITEM_COUNT = 17;
    static constexpr std::size_t MAGNET_ITEM = 12;       // shortens the magnet interval
    static constexpr std::size_t GEM_ITEM = 13;          // shortens the automatic-gem interval
    static constexpr std::size_t DOUBLE_UP_ITEM_A = 14;  // raises the double-up chance
    static constexpr std::size_t DOUBLE_UP_ITEM_B = 16;  // raises the double-up chance

    // Whether the item at this index keeps its MaxLevel whatever the REBORN count.
    static constexpr bool KeepsUnscaledLimit(std::size_t index) {
        return (index >= 10 && index <= 14) || index == 16;
    }
};

}  // namespace game
