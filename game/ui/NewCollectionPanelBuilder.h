#pragma once
// Builds the hero card panel (hidden) on a canvas: title, the hero in a large
// frame, name, description, health and attack power, the attack-lock and
// combine-lock switches and a close button, with the celebration effects.
namespace engine {
class GameObject;
}

namespace game {

class NewCollectionPanel;

class NewCollectionPanelBuilder {
public:
    // The hero's picture is shown this many times its size (chunky pixels).
    static constexpr float PICTURE_ZOOM = 2;

    static NewCollectionPanel& Build(engine::GameObject& canvas);
};

}  // namespace game
