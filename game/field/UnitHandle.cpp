#include "game/field/UnitHandle.h"

#include "game/field/Unit.h"

namespace game {

UnitHandle::UnitHandle(Unit& unit) : unit_(&unit), generation_(unit.Generation()) {}

// Pooled heroes live as long as the scene, so reading the generation of a returned one is safe.
Unit* UnitHandle::Get() const { return unit_ && unit_->Generation() == generation_ ? unit_ : nullptr; }

}  // namespace game
