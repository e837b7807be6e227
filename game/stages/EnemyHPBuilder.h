#pragma once
// Builds the monster's health bar: a dark frame holding the red bar, with the
// yellow bar over it.
#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyHP;

class EnemyHPBuilder {
public:
    // screen: the bar's rectangle in reference screen pixels (y down); parent fills the canvas.
    static EnemyHP& Build(engine::GameObject& parent, engine::Rect screen);
};

}  // namespace game
