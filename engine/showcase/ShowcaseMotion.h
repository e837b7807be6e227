#pragma once
// Keeps the showcase alive: the health bar breathes, the cooldown sweeps
// round, the hero bobs and its sparkles burst again from time to time.
#include "engine/core/Component.h"

namespace engine {

class Image;
class ParticleSystem;
class Slider;
class Label;

class ShowcaseMotion : public Component {
public:
    Slider* health = nullptr;
    Label* healthText = nullptr;
    Image* cooldown = nullptr;
    Transform* hero = nullptr;
    ParticleSystem* burst = nullptr;
    float burstEvery = 1.6f;  // seconds

protected:
    void Update() override;

private:
    float time_ = 0;
    float sinceBurst_ = 0;
};

}  // namespace engine
