/*
 * Gives a used message back to its pool; without a pool manager it does nothing.
 */
#include "game/ui/OutlineText.h"

#include "game/field/ComponentPoolManager.h"

namespace game {

void OutlineText::ReturnToPool() {
    if (ComponentPoolManager::Instance) ComponentPoolManager::Instance->OutlineTextPool.Return(*this);
}

}  // namespace game
