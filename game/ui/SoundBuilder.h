#pragma once
// Builds the scene's SoundManager object: a looping music source, the effect
// source and the clips of SoundBank. Build it before anything that plays a
// sound when it awakes (Game starts the music; the options read the mute flags).
namespace engine {
class Scene;
}

namespace game {

class SoundManager;

class SoundBuilder {
public:
    static SoundManager& Build(engine::Scene& scene);
};

}  // namespace game
