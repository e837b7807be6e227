#include "game/ui/Spinner.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Spinner::Update() {
    // Kept within one turn so the angle never loses precision over a long session.
    const float turned = transform().localRotationZ() + spinSpeed * engine::Time::DeltaTime();
    transform().SetLocalRotationZ(std::fmod(turned, 360.0f));
}

}  // namespace game
