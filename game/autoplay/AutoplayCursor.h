#pragma once
// The bot's finger drawn over the game in a window, so that a person watching
// the demo sees where it points and when it presses. It catches no pointer.
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace game {

class AutoplayCursor {
public:
    static constexpr float SIZE = 56;
    // Distance from the middle to the middle of the finger's white ring.
    static constexpr float RING_RADIUS = SIZE * 22 / 64;
    static constexpr int SORTING_ORDER = 30000;

    // Builds the finger in the scene when it is missing (after a scene load); needs a scene renderer.
    void Show(engine::Scene& scene, engine::Vector2 screen, bool pressed);
    // The scene is going away, or this object is.
    void Forget(const engine::GameObject* object);

private:
    void Build(engine::Scene& scene);

    engine::GameObject* root_ = nullptr;
    engine::Image* finger_ = nullptr;
};

}  // namespace game
