#pragma once
// Builds the loading panel (hidden) on a canvas: a dimmed backdrop that blocks
// the pointer, with the stepping spinner.
namespace engine {
class GameObject;
}

namespace game {

class LoadingManager;

class LoadingBuilder {
public:
    static LoadingManager& Build(engine::GameObject& canvas);
};

}  // namespace game
