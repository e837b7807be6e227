/*
 * Turns elapsed time into values for the widgets and world objects it is pointed at; a null target
 * just skips its part.
 */
#include "engine/showcase/ShowcaseMotion.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine {

void ShowcaseMotion::Update() {
    const float dt = Time::DeltaTime();
    time_ += dt;
    if (progress) {
        // Swings between 0.30 and 0.80, so the text runs from 300 / 1000 to 800 / 1000.
        const float value = 0.55f + 0.25f * std::sin(time_ * 1.3f);
        progress->SetValue(value);
        if (progressText) progressText->SetText(std::to_string(int(std::lround(value * 1000))) + " / 1000");
    }
    // One full turn takes 4 seconds; starting at 0.35, the first wrap to 0 comes after 2.6.
    if (cooldown) cooldown->SetFillAmount(std::fmod(0.35f + time_ / 4, 1.0f));
    if (figure) figure->SetLocalScale({1 + 0.04f * std::sin(time_ * 5), 1 - 0.04f * std::sin(time_ * 5), 1});
    sinceBurst_ += dt;
    if (burst && sinceBurst_ >= burstEvery) {
        sinceBurst_ = 0;
        burst->Play();
    }
}

}  // namespace engine
