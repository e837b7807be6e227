#pragma once
// Hands the game its game-services client (the stand-in here) and puts the stand-in's sheets on
// screen for every scene. Call once, before the first scene is loaded; the client must outlive the
// engine's scene.
namespace engine {
class Scene;
}

namespace platform {
class StandInGameServices;
}

namespace game {

class StandInSheetHost;

class GameServicesSetup {
public:
    static StandInSheetHost& Install(engine::Scene& scene, platform::StandInGameServices& services);
};

}  // namespace game
