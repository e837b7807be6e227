#pragma once
// Builds the scene's SoundManager object: a looping music source, the effect
// source and the clips of SoundBank. Build it before anything that plays a
// sound when it awakes (Game starts the music; the options read the mute flags).
namespace engine {
class AudioSystem;
class Scene;
}  // namespace engine

namespace game {

class SoundManager;

class SoundBuilder {
public:
    // Without an audio system the manager has no sources and every sound is silent (tests, tools).
    static SoundManager& Build(engine::Scene& scene, engine::AudioSystem* audio = nullptr);
};

}  // namespace game
