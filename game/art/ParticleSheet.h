#pragma once
// Every particle picture in one texture, side by side: a field's effects draw several shapes in
// turn, and a renderer joins copies of one texture into one draw, where each texture of its own
// costs it a set-up per change. Each picture's left and right columns are repeated beside it, so a
// sample that rounds just past its edge (a turned particle's) finds the texel it found in a texture
// of its own, whose edges repeat.
#include "engine/math/Rect.h"
#include "engine/render/PixelCanvas.h"
#include "game/art/ParticleArt.h"

namespace game {

class ParticleSheet {
public:
    static constexpr int STEP = ParticleArt::SIZE + 2;
    static constexpr int WIDTH = ParticleArt::COUNT * STEP - 2;
    static constexpr int HEIGHT = ParticleArt::SIZE;

    static engine::PixelCanvas Draw();
    // Where a shape's picture lies in the sheet.
    static engine::Rect Place(ParticleShape shape) {
        return {float(int(shape) * STEP), 0, float(ParticleArt::SIZE), float(ParticleArt::SIZE)};
    }
};

}  // namespace game
