#pragma once
// A reference to a hero that goes empty once the hero is back in its pool, so a callback that
// outlives the hero (a tween's completion, a paced routine) finds nothing instead of a recycled
// hero that now stands for someone else.
#include <cstdint>

namespace game {

class Unit;

class UnitHandle {
public:
    UnitHandle() = default;
    explicit UnitHandle(Unit& unit);

    // The hero, while it is still the one this handle was made for.
    Unit* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    Unit* unit_ = nullptr;
    uint32_t generation_ = 0;
};

}  // namespace game
