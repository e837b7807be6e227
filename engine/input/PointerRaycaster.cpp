/*
 * Takes a raycaster off its pointer input as it is destroyed.
 */
#include "engine/input/PointerRaycaster.h"

#include "engine/input/PointerInput.h"

namespace engine {

PointerRaycaster::~PointerRaycaster() {
    if (input_) input_->RemoveRaycaster(*this);
}

}  // namespace engine
