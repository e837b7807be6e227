#pragma once
// The field's backgrounds: one full-screen picture per group of ten stages
// (drawn by the art library, game/art/BackgroundArt: meadow, forest, swamp,
// desert, snowfields, haunted night, volcano, sea coast, the demons' fortress,
// the void), each switched by its MapActivator. Each shows the sky where the
// monster stands, the ground with the heroes' arena, and the spawn portal at
// the arena's bottom-left. Each picture is drawn when shown (or ahead, by the
// title: Picture) and let go of when its stages are left.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "game/art/BackgroundArt.h"

namespace engine {
class Scene;
}

namespace game {

class StageBackgrounds {
public:
    static constexpr int WIDTH = BackgroundArt::WIDTH;  // drawn at half the screen's resolution
    static constexpr int HEIGHT = BackgroundArt::HEIGHT;
    static constexpr float PIXELS_PER_UNIT = BackgroundArt::PIXELS_PER_UNIT;
    static constexpr int SORTING_ORDER = -100;
    static constexpr int THEME_COUNT = BackgroundArt::THEME_COUNT;
    static constexpr int STAGES_PER_THEME = BackgroundArt::STAGES_PER_THEME;

    // The backgrounds for a catalog of this many monsters.
    static void Build(engine::Scene& scene, int monsterCount);
    static engine::PixelCanvas Draw(int theme);
    // The picture of a theme, drawn into a texture kept until its stages are left.
    static engine::Sprite Picture(int theme);
    // The key the scene renderer keeps the picture under (SpriteFactory).
    static std::string PictureKey(int theme);
    // The theme shown at a stage (0-based, as EnemyGenerator::CurrentEnemyNumber).
    static int ThemeOfStage(int32_t stageNumber);
};

}  // namespace game
