#pragma once
// The floating message shown over a hero (a special combine); pooled by
// ComponentPoolManager::OutlineTextPool.
#include "game/ui/FloatingLabel.h"

namespace game {

class OutlineText : public FloatingLabel {
protected:
    void ReturnToPool() override;
};

}  // namespace game
