#pragma once
// Builds the HUD's second line, under the monster's health bar: the stage number with the monster's
// name on the left and the damage per second on the right, with the DPS meter that drives it. The
// whole line is a button (the status window opens from it).
#include "engine/math/Rect.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class StageLineBuilder {
public:
    // canvas: an object with a Canvas and a RectTransform; screen: the line's rectangle (y down).
    static engine::Button& Build(engine::GameObject& canvas, engine::Rect screen);
};

}  // namespace game
