#pragma once
// Keeps the showcase alive: the progress bar breathes, the cooldown sweeps
// round, the shapes bob and their sparkles burst again from time to time.
#include "engine/core/Component.h"

namespace engine {

class Image;
class ParticleSystem;
class Slider;
class Label;

class ShowcaseMotion : public Component {
public:
    Slider* progress = nullptr;
    Label* progressText = nullptr;
    Image* cooldown = nullptr;
    Transform* figure = nullptr;
    ParticleSystem* burst = nullptr;
    float burstEvery = 1.6f;  // seconds

protected:
    void Update() override;

private:
    float time_ = 0;
    float sinceBurst_ = 0;
};

}  // namespace engine
