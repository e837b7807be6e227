/*
 * Keeps a list of particles that are thrown out at random, moved by gravity and drag, and removed
 * at the end of their lives. Update first starts a pending Play, then passes the frame's time
 * through Advance to Simulate, and at last runs the stop action once nothing is emitted or in
 * flight. Play, Emit and Simulate can also be called directly, without the frame.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// An empty or reversed range gives its min and leaves the random sequence where it was, since the
// distribution needs min not above max.
float ParticleSystem::Uniform(FloatRange range) {
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

// Played at the first update after enabling, so fields set right after
// AddComponent (playOnAwake among them) are seen.
void ParticleSystem::OnEnable() { playPending_ = true; }

void ParticleSystem::Play() {
    // With a rate of 0 the system counts as alive only through its burst.
    emitting_ = emissionRate > 0;
    played_ = true;
    streamTime_ = 0;
    emissionDebt_ = 0;
    unsimulated_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    constexpr float DEGREES = std::numbers::pi_v<float> / 180;
    // Particles beyond maxParticles are dropped, not kept for later.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float angle = (direction + Uniform({-spread / 2, spread / 2})) * DEGREES;
        const float launch = Uniform(speed);
        p.velocity = {std::cos(angle) * launch, std::sin(angle) * launch};
        if (emitRadius > 0) {
            const float where = Uniform({0, 2 * std::numbers::pi_v<float>});
            // The square root spreads the starts evenly over the disc, where a plain random
            // distance would crowd the centre: a quarter of them (0.25) lands within half the
            // radius (0.5).
            const float distance = emitRadius * std::sqrt(Uniform({0, 1}));
            p.position = {std::cos(where) * distance, std::sin(where) * distance};
        }
        // The floor keeps age / lifetime in ColorOf and SizeOf from dividing by zero.
        p.lifetime = std::max(Uniform(lifetime), 0.001f);
        p.sizeFactor = 1 + Uniform({-sizeVariation, sizeVariation});
        p.rotation = Uniform({0, 360});
        p.spin = Uniform(spin);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0) return;
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The floor of 0 stops a long step from
    // turning the particle round.
    const float keep = drag > 0 ? std::max(0.0f, 1 - drag * deltaTime) : 1;
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.velocity = (p.velocity + gravity * deltaTime) * keep;
        p.position += p.velocity * deltaTime;
        p.rotation += p.spin * deltaTime;
    }
    // The expired go before Emit runs, so their places under maxParticles are free for new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        // The fraction is carried over: a rate of 50 over 0.03 s owes 1.5, so one is emitted and
        // 0.5 waits for the next step.
        emissionDebt_ += emissionRate * deltaTime;
        const int due = int(emissionDebt_);
        emissionDebt_ -= float(due);
        Emit(due);
        streamTime_ += deltaTime;
        if (streamTime_ >= duration) {
            if (loop) {
                // The time past the end counts for the next round: 1.25 s of a 1 s stream goes on
                // at 0.25. The floor avoids a remainder by zero, which is not a number.
                streamTime_ = std::fmod(streamTime_, std::max(duration, 0.001f));
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::Update() {
    // The flag is cleared even without playOnAwake, so setting that later plays nothing until the
    // next enabling.
    if (std::exchange(playPending_, false) && playOnAwake) Play();
    Advance(Time::DeltaTime());
    // Only Play sets played_, so particles from Emit alone never bring on the stop action.
    if (played_ && !IsAlive()) RunStopAction();
}

void ParticleSystem::Advance(float deltaTime) {
    if (stepsPerSecond <= 0) {
        Simulate(deltaTime);
        return;
    }
    unsimulated_ += deltaTime;
    // A little short of a whole step still counts, so that two 60 Hz frames make one 30 Hz step.
    constexpr float ROUNDING = 0.01f;
    if (unsimulated_ * stepsPerSecond < 1 - ROUNDING) return;
    // The step covers all the time gathered, so a slow frame makes one longer step and no time is
    // lost.
    Simulate(std::exchange(unsimulated_, 0.0f));
}

void ParticleSystem::RunStopAction() {
    played_ = false;
    switch (stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: gameObject().SetActive(false); break;
        case StopAction::Destroy: gameObject().Destroy(); break;
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return Color::Lerp(startColor, endColor, std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    // Halfway through its life a particle going from 0.25 to 0.05 is 0.15 across; a sizeFactor of
    // 1.2 makes that 0.18.
    return (startSize + (endSize - startSize) * t) * particle.sizeFactor;
}

}  // namespace engine
