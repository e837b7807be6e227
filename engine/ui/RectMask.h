#pragma once
// Clips the drawing (and the pointer hits) of its object's children to its
// rectangle: the viewport of a scroll view. Masks inside masks clip to the
// intersection.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
