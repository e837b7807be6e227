#pragma once
// Places the active children of its object one after another. The layout
// pass runs before drawing and when asked (Rebuild), so game code may add
// children and read their places in the same frame after a Rebuild.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    // Grow the object's height to fit the children (scroll contents).
    bool fitContentHeight = false;

    virtual void Rebuild() = 0;

protected:
    void LateUpdate() override { Rebuild(); }
};

}  // namespace engine
