#pragma once
// Tells the player when the device stops taking the saved game (a full disk, storage gone read-only),
// once, and once more when saving works again, so that no one plays on believing progress is kept.
// The store keeps retrying by itself; the game plays on meanwhile.
#include "engine/core/Component.h"

namespace game {

class SaveStatusNotice : public engine::Component {
public:
    static constexpr float TOAST_SECONDS = 4.0f;

protected:
    void Update() override;

private:
    bool told_ = false;  // the player has been told that saving fails
};

}  // namespace game
