#pragma once
// Builds the title's cloud panel (hidden): whether the player is signed in, the sign-in and sign-out
// buttons (one shows at a time), loading the cloud's saved game, and close; the manager's fields are
// set to them.
namespace engine {
class GameObject;
}

namespace game {

class TitleSceneManager;

class CloudPanelBuilder {
public:
    static engine::GameObject& Build(engine::GameObject& canvas, TitleSceneManager& manager);
};

}  // namespace game
