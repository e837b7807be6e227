#pragma once
// The field's backgrounds: one full-screen picture per group of stages (a
// meadow, a desert at dusk, a volcano at night), each switched by its
// MapActivator. Each shows the sky where the monster stands, the ground with
// the heroes' arena, and the spawn portal at the arena's bottom-left.
#include <vector>

#include "engine/render/PixelCanvas.h"

namespace engine {
class Scene;
}

namespace game {

class StageBackgrounds {
public:
    static constexpr int WIDTH = 360;  // drawn at half the screen's resolution
    static constexpr int HEIGHT = 640;
    static constexpr float PIXELS_PER_UNIT = 50;
    static constexpr int SORTING_ORDER = -100;
    static constexpr int THEME_COUNT = 3;
    static constexpr int STAGES_PER_THEME = 10;

    // The backgrounds for a catalog of this many monsters.
    static void Build(engine::Scene& scene, int monsterCount);
    static engine::PixelCanvas Draw(int theme);
};

}  // namespace game
