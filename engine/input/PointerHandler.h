#pragma once
// What a component implements to receive the pointer: derive from Component
// and from PointerHandler, and override the events wanted. The world finds a
// handler through a BoxCollider2D on the same object; the interface finds its
// own. The handler that got the press gets the rest of the gesture, also when
// the pointer leaves it, in this order:
//   OnPointerDown, [OnBeginDrag, OnDrag..., OnEndDrag], OnPointerUp, [OnPointerClick]
// A drag begins once the pointer is more than the drag threshold away from
// where it was pressed; a click is a release without a drag over the handler
// that got the press. A handler destroyed, deactivated or disabled during the
// gesture gets nothing more of it.
#include "engine/input/PointerEvent.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
