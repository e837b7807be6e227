#pragma once
// The main scene's game-services buttons, stacked down the left edge under the HUD: save to the cloud
// (Game::SaveGameToCloud, which disables it while a save runs), the leaderboards and the achievements.
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class Game;

class ServicesButtonsBuilder {
public:
    static constexpr float BUTTON_SIZE = 84;
    static constexpr float LEFT = 12;
    static constexpr float FIRST_TOP = 170;  // reference pixels from the top of the screen
    static constexpr float GAP = 12;

    // Sets game.CloudSaveButton.
    static void Build(engine::GameObject& canvas, Game& game);
    // A round icon button of the theme under parent; the caller places it.
    static engine::Button& IconButton(engine::GameObject& parent, const char* name, const engine::Sprite& icon);
};

}  // namespace game
