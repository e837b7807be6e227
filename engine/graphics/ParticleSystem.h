#pragma once
// Simple particle effects: bursts of particles thrown out from the object,
// optionally a steady stream for a while, each particle flying with gravity
// and fading and shrinking from its start to its end look over its life.
// Particles live in the object's own space (they follow it, and its scale
// and rotation apply). In the world they are drawn with the sprites by
// sortingOrder; under an interface canvas (an object with a RectTransform
// above it) they are drawn at their place in the interface, one unit being
// 100 canvas units, so one effect looks alike in both.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
};

class ParticleSystem : public Component {
public:
    enum class StopAction { None, Disable, Destroy };

    struct Particle {
        Vector2 position;  // units, in the object's space
        Vector2 velocity;  // units per second
        float age = 0;
        float lifetime = 1;
        float sizeFactor = 1;  // this particle's share of the size
        float rotation = 0;    // degrees, counter-clockwise
        float spin = 0;        // degrees per second
    };

    int burstCount = 24;           // emitted at once by Play
    float emissionRate = 0;        // then per second while playing (0: a burst only)
    float duration = 1;            // seconds of the stream
    bool loop = false;             // the stream starts over at its end
    FloatRange lifetime{0.5f, 1.0f};  // seconds
    FloatRange speed{2, 4};           // units per second
    float direction = 90;          // degrees: 0 right, 90 up
    float spread = 360;            // degrees around the direction
    float emitRadius = 0;          // start anywhere within this distance of the centre
    Vector2 gravity{0, -6};        // units per second²
    float drag = 0;                // share of the speed lost per second
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float startSize = 0.25f;       // units across
    float endSize = 0.05f;
    float sizeVariation = 0.3f;    // each particle ±30 % of the size
    FloatRange spin{0, 0};         // degrees per second
    Sprite sprite;                 // none: a soft round dot
    int sortingOrder = 0;
    bool playOnAwake = true;       // plays on the first frame after the object becomes active
    StopAction stopAction = StopAction::None;  // once it stops and its last particle is gone
    bool drawOverInterface = false;  // world particles drawn over every canvas
    int maxParticles = 1000;
    // 0: the particles move every frame. Otherwise they move this many times a second: an effect
    // drawn over a still screen then changes only those frames, and a window redraws only them.
    float stepsPerSecond = 0;

    void Play();
    // Ends the stream; with clear, the particles in flight vanish too.
    void Stop(bool clear = false);
    void Emit(int count);
    // Advances every particle; the frame does this with its deltaTime.
    void Simulate(float deltaTime);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still in flight.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    uint64_t creationIndex() const { return creationIndex_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float Uniform(FloatRange range);
    void Advance(float deltaTime);
    void RunStopAction();

    std::vector<Particle> particles_;
    uint64_t creationIndex_ = DrawOrder::Next();
    std::minstd_rand random_{static_cast<uint32_t>(creationIndex_ * 2654435761u + 1)};
    bool emitting_ = false;
    bool played_ = false;  // since the last stop action
    bool playPending_ = false;
    float streamTime_ = 0;
    float emissionDebt_ = 0;
    float unsimulated_ = 0;  // seconds not yet simulated, with stepsPerSecond
};

}  // namespace engine
