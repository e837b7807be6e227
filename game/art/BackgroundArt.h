#pragma once
// The field's backgrounds, one per range of ten stages, in the order the
// monsters travel: meadow, forest, swamp, desert, snowfields, haunted night,
// volcano, sea coast, the demons' fortress and the void.
// Each shows the sky and the far land behind the monster's mound, the ground
// with the heroes' arena, the spawn portal and the darker strip under the
// field. Pixel art at half the screen's resolution, shown with nearest sampling.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Color32.h"
#include "engine/render/PixelCanvas.h"

namespace game {

// Where the scene puts things, in background pixels (y down): the horizon,
// the monster's mound, the heroes' arena, the spawn portal and the strip under the field.
struct BackgroundLayout {
    float horizon = 250;
    engine::Rect mound{95, 206, 170, 40};
    engine::Rect arena{22, 296, 316, 222};
    engine::Vector2 portal{29, 541};
    float barTop = 565;
};

class BackgroundArt {
public:
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 640;
    static constexpr float PIXELS_PER_UNIT = 50;
    static constexpr int THEME_COUNT = 10;
    static constexpr int STAGES_PER_THEME = 10;

    // Theme numbers past the last give the last.
    static engine::PixelCanvas Draw(int theme, const BackgroundLayout& layout = BackgroundLayout{});
    // The colours of the picture's top and bottom rows, which the bars of a tall screen carry on.
    static engine::Color32 TopEdge(int theme);
    static engine::Color32 BottomEdge(int theme);
    // The first and last stage (as the player counts, from 1) that show a theme; the last theme has no end.
    static int FirstStage(int theme) { return theme * STAGES_PER_THEME + 1; }
    static int LastStage(int theme) { return (theme + 1) * STAGES_PER_THEME; }
};

}  // namespace game
