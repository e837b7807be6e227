#pragma once
// Builds the confirmation dialog (hidden) on a canvas: a backdrop over the
// whole canvas that blocks the pointer, and the panel with its four buttons.
namespace engine {
class GameObject;
}

namespace game {

class ConfirmationDialog;

class DialogBuilder {
public:
    static ConfirmationDialog& Build(engine::GameObject& canvas);
};

}  // namespace game
