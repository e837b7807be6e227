#pragma once
// Builds the toast (hidden) on a canvas: a band across the screen whose label
// slides, its middle at `height` (a share of the screen's height from the bottom).
namespace engine {
class GameObject;
}

namespace game {

class ToastManager;

class ToastBuilder {
public:
    static constexpr float LOWER_MIDDLE = 0.32f;
    // In the main scene: in the gap between the monster and the field, clear of the heroes.
    static constexpr float ABOVE_THE_FIELD = 0.585f;
    // Over the monster: clear of an open shop's header.
    static constexpr float OVER_THE_MONSTER = 0.75f;

    static ToastManager& Build(engine::GameObject& canvas, float height = LOWER_MIDDLE);
};

}  // namespace game
