#pragma once
// Builds the scene's SoundManager object: a looping music source, the effect
// source and the clips of SoundBank. Build it before anything that plays a
// sound when it awakes (Game starts the music; the options read the mute flags).
#include <filesystem>

#include "game/content/ContentLoader.h"

namespace engine {
class AudioSystem;
class Scene;
}  // namespace engine

namespace game {

class SoundManager;

class SoundBuilder {
public:
    // Without an audio system the manager has no sources and every sound is silent (tests, tools).
    // The music is read from contentFolder.
    static SoundManager& Build(engine::Scene& scene, engine::AudioSystem* audio = nullptr,
                               const std::filesystem::path& contentFolder = ContentLoader::DefaultFolder());
};

}  // namespace game
