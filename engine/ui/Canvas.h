#pragma once
// The root of an interface tree, drawn over the world in reference screen
// space; canvases with a higher sortingOrder draw on top and get the pointer first.
#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
