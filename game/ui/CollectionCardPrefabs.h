#pragma once
// The card templates of the collection book: a hero card (picture in its
// frame, name, health and attack power; pressable) and a monster card
// (picture, name and stage line). Both are laid out for the book's grid cells.
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"

namespace game {

class CollectionCardPrefabs {
public:
    static constexpr engine::Vector2 UNIT_CARD{188, 262};
    static constexpr engine::Vector2 ENEMY_CARD{188, 226};

    static engine::Prefab UnitCard();
    static engine::Prefab EnemyCard();
};

}  // namespace game
