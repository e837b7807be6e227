/*
 * Fills the pool on Awake from Template and PoolCount.
 */
#include "game/field/UnitPool.h"

namespace game {

void UnitPool::Awake() { pool_.Init(Template, PoolCount); }

}  // namespace game
