#pragma once
// Builds the stand-in services' sheet host on its own top canvas, as an object that outlives scene
// loads (built once, before the first scene), with the game services' sheets as its first source.
namespace engine {
class Scene;
}

namespace platform {
class StandInGameServices;
}

namespace game {

class StandInSheetHost;

class StandInSheetsBuilder {
public:
    // Above the game's dialogs and toasts.
    static constexpr int CANVAS_ORDER = 50;

    static StandInSheetHost& Build(engine::Scene& scene, platform::StandInGameServices& gameServices);
};

}  // namespace game
