#pragma once
// Builds what REBORN shows: the REBORN screen (its reward pages, one per REBORN to come, the last one
// for the fourth and every later REBORN; page tabs; the REBORN and close buttons), the flames around
// the field's REBORN button while the screen is closed, and the black picture the screen fades to.
namespace engine {
class GameObject;
}

namespace game {

class Game;

class RebornScreenBuilder {
public:
    static constexpr int REWARD_PAGE_COUNT = 4;

    // Sets game.rebornUI and game.rewardPages; hidden at start.
    static void BuildScreen(engine::GameObject& canvas, Game& game);
    // Sets game.rebornFire: flames flanking the button, shown with it.
    static void BuildFire(engine::GameObject& rebornButton, Game& game);
    // Sets game.fadePanel: over everything of the canvas, so build it last.
    static void BuildFade(engine::GameObject& canvas, Game& game);
};

}  // namespace game
