#include "game/art/AppIconArt.h"

#include <algorithm>

#include "game/art/HeroArt.h"

namespace game {

engine::PixelCanvas AppIconArt::Draw(int size) {
    engine::PixelCanvas icon(size, size);
    icon.FillRect({0, 0, float(size), float(size)},
                  engine::Paint::Vertical(engine::Color32::Hex(0x5db8f0), engine::Color32::Hex(0x2f6fc0)));
    const float s = float(size);

    // Whole pixels per art pixel keep the pixel art crisp; the hero stays inside the middle 60 %,
    // the part every launcher's mask leaves.
    const engine::PixelCanvas hero = HeroArt::Draw(HERO_NUMBER);
    const int scale = std::max(1, int(s * 0.6f) / std::max(hero.Width(), hero.Height()));
    const int left = (size - hero.Width() * scale) / 2;
    const int top = (size - hero.Height() * scale) / 2;
    const float feet = float(top + HeroArt::FEET * scale);
    icon.FillEllipse({s * 0.32f, feet - s * 0.035f, s * 0.36f, s * 0.07f}, engine::Color32(20, 40, 90, 90));
    for (int y = 0; y < hero.Height() * scale; ++y) {
        for (int x = 0; x < hero.Width() * scale; ++x) {
            const engine::Color32 pixel = hero.GetPixel(x / scale, y / scale);
            if (pixel.a > 0) icon.BlendPixel(left + x, top + y, pixel);
        }
    }
    return icon;
}

}  // namespace game
