#pragma once
// Builds the toast (hidden) on a canvas: a band across the lower middle of the
// screen whose label slides.
namespace engine {
class GameObject;
}

namespace game {

class ToastManager;

class ToastBuilder {
public:
    static ToastManager& Build(engine::GameObject& canvas);
};

}  // namespace game
