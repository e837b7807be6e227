#pragma once
// What the main scene shows instead of the game when its content files cannot be used: a plain
// screen that names each broken file and entry, in both languages' words, and a button that quits.
// A player (or a modder) learns what is wrong, and nothing crashes.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class ContentErrorScreen {
public:
    // More problems than this are summed up in one last line.
    static constexpr std::size_t SHOWN_PROBLEMS = 8;

    static void Build(engine::Scene& scene, const std::vector<std::string>& problems);
};

}  // namespace game
