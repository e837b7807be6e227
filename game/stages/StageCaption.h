#pragma once
// The HUD's stage line: the stage number and the current monster's name, rewritten whenever the
// monster changes (a kill, a REBORN, the record applied at start).
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class Enemy;

class StageCaption : public engine::Component {
public:
    // Set in the scene.
    engine::Label* stageText = nullptr;
    engine::Label* nameText = nullptr;

protected:
    void LateUpdate() override;

private:
    const Enemy* shown_ = nullptr;
    int32_t shownNumber_ = -1;
};

}  // namespace game
