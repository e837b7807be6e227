#pragma once
// The floating damage number shown at a striking hero; pooled by
// ComponentPoolManager::OutlineNumberPool.
#include "game/ui/FloatingLabel.h"

namespace game {

class OutlineNumber : public FloatingLabel {
protected:
    void ReturnToPool() override;
};

}  // namespace game
