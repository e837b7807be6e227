/*
 * Each late update reads the current monster's health as a share of its maximum and moves both
 * bars from it.
 */
#include "game/stages/EnemyHP.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"

namespace game {

void EnemyHP::LateUpdate() {
    const Enemy* enemy = EnemyGenerator::Instance ? EnemyGenerator::Instance->CurrentEnemy : nullptr;
    if (!enemy || !RedSlider || !YellowSlider) return;
    // A maximum of zero gives an empty bar instead of a division by zero.
    const float health = enemy->MaxHealth > 0 ? static_cast<float>(enemy->Health()) / static_cast<float>(enemy->MaxHealth) : 0;
    YellowSlider->SetValue(health);
    // A frame of 0.02 s closes 0.1 of the gap, so red goes from 1.0 to 0.95 when yellow is at 0.5.
    // From 0.2 s on the factor stays at 1, so a long frame cannot overshoot.
    const float factor = std::clamp(engine::Time::DeltaTime() * RED_FOLLOW_RATE, 0.0f, 1.0f);
    const float red = RedSlider->value();
    RedSlider->SetValue(red + (YellowSlider->value() - red) * factor);
}

}  // namespace game
