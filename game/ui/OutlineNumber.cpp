/*
 * Gives a used damage number back to its pool; without a pool manager it does nothing.
 */
#include "game/ui/OutlineNumber.h"

#include "game/field/ComponentPoolManager.h"

namespace game {

void OutlineNumber::ReturnToPool() {
    if (ComponentPoolManager::Instance) ComponentPoolManager::Instance->OutlineNumberPool.Return(*this);
}

}  // namespace game
