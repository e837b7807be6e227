#pragma once
// An interface picture: a sprite (or a plain colour when it has none), drawn
// whole, nine-sliced (rounded panels of any size), or filled to a fraction.
#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;              // no texture: a plain rectangle of `color`
    Type type = Type::Simple;
    float sliceBorder = 0;      // Sliced: corner size in texels and in canvas units
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right; Vertical: 0 bottom, 1 top;
    // Radial360: 0 starts at the top.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1;
};

}  // namespace engine
