#pragma once
// Finds who is under the pointer. PointerInput asks its raycasters in order of
// Priority (higher first; equal ones in the order added) until one claims the
// point. The interface registers one above the world's (WORLD_PRIORITY), so
// widgets get the pointer before world objects; a widget that catches the
// pointer without handling it claims the point with no handler (Blocked),
// which keeps it from the world beneath. A raycaster removes itself from its
// PointerInput when it is destroyed.
#include "engine/math/Vector2.h"

namespace engine {

class PointerHandler;
class PointerInput;

struct PointerHit {
    bool claimed = false;
    PointerHandler* handler = nullptr;  // must be a Component as well

    static PointerHit Miss() { return {}; }
    static PointerHit Blocked() { return {true, nullptr}; }
    static PointerHit On(PointerHandler& target) { return {true, &target}; }
};

class PointerRaycaster {
public:
    static constexpr int WORLD_PRIORITY = 0;

    PointerRaycaster() = default;
    PointerRaycaster(const PointerRaycaster&) = delete;
    PointerRaycaster& operator=(const PointerRaycaster&) = delete;
    virtual ~PointerRaycaster();

    // `screen` in reference pixels (origin top-left, y down).
    virtual PointerHit Raycast(Vector2 screen) = 0;
    virtual int Priority() const = 0;

private:
    friend class PointerInput;
    PointerInput* input_ = nullptr;
};

}  // namespace engine
