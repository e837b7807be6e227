#include "game/art/ParticleSheet.h"

#include <algorithm>

namespace game {

engine::PixelCanvas ParticleSheet::Draw() {
    engine::PixelCanvas sheet(WIDTH, HEIGHT);
    for (int shape = 0; shape < ParticleArt::COUNT; ++shape) {
        // Copied texel for texel (not blended over the empty sheet), so each picture stays exactly itself.
        const engine::PixelCanvas picture = ParticleArt::Draw(ParticleShape(shape));
        const int left = shape * STEP;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = -1; x <= picture.Width(); ++x) {
                const int inside = std::clamp(x, 0, picture.Width() - 1);
                if (left + x >= 0 && left + x < WIDTH) sheet.SetPixel(left + x, y, picture.GetPixel(inside, y));
            }
        }
    }
    return sheet;
}

}  // namespace game
