#pragma once
// The template of a shop row: the picture in its frame on the left, the title with the level beside it
// and the description below, and on the right the purchase button with the currency's picture before
// the price. The lock overlay covers the picture of an undiscovered hero.
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"

namespace game {

class ShopItemPrefab {
public:
    static constexpr float HEIGHT = 176;
    static constexpr engine::Vector2 BUTTON{172, 92};

    static engine::Prefab Make();
};

}  // namespace game
