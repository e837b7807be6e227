#pragma once
// Builds the heads-up display on a canvas: the top bar with gold, gems and
// population, and the layer the floating numbers rise in (filling the canvas,
// so centre-anchored children sit at canvas positions).
namespace engine {
class GameObject;
}

namespace game {

class GUIController;

class HudBuilder {
public:
    // canvas: an object with a Canvas and a RectTransform.
    static GUIController& Build(engine::GameObject& canvas);
};

}  // namespace game
