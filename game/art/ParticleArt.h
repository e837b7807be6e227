#pragma once
// The small pictures particles are drawn with: sparks, stars, rings, puffs,
// streaks, confetti and coins. Drawn in white and greys (the coin in its own
// gold), so a particle system's colours tint them. Pixel art, 11×11.
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace game {

enum class ParticleShape { Spark, Star, Ring, Puff, Streak, Confetti, Coin };

class ParticleArt {
public:
    static constexpr int SIZE = 11;
    static constexpr int COUNT = int(ParticleShape::Coin) + 1;

    static engine::PixelCanvas Draw(ParticleShape shape);
    static std::string_view Name(ParticleShape shape);
};

}  // namespace game
