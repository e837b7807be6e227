#pragma once
// White interface icons drawn in code with a soft shade under them, kept by
// the scene renderer so each is drawn once (bottom bar, services buttons).
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Color32.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"

namespace game {

class ShadedIcon {
public:
    static constexpr int SIZE = 96;
    static constexpr engine::Color32 WHITE{255, 255, 255, 255};

    using Shape = std::function<void(engine::PixelCanvas&, engine::Vector2 offset, engine::Color32 colour)>;

    // The icon under this key: a SIZE×SIZE picture of the shape drawn twice, its shade a little
    // lower, then itself in white; drawn on first use, empty without a scene renderer.
    static engine::Sprite Get(const std::string& key, Shape shape);
};

}  // namespace game
