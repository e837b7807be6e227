#pragma once
// The title logo: "HEROFOLD" in chunky pixel letters ("HERO" in gold, "FOLD"
// in sky blue) with a dark extrusion and outline, over a red ribbon that
// reads 용사 합치기 in pixel Hangul. Drawn without any font, the same on every
// machine; shown large with nearest sampling.
#include "engine/render/PixelCanvas.h"

namespace game {

class LogoArt {
public:
    static constexpr int WIDTH = 212;
    static constexpr int HEIGHT = 72;

    static engine::PixelCanvas Draw();
};

}  // namespace game
