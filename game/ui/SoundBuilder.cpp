/*
 * Creates the manager's object, then gives it sources and clips if there is an audio system.
 */
#include "game/ui/SoundBuilder.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "game/ui/SoundBank.h"
#include "game/ui/SoundManager.h"

namespace game {

SoundManager& SoundBuilder::Build(engine::Scene& scene, engine::AudioSystem* audio,
                                  const std::filesystem::path& contentFolder) {
    engine::Scene::ConstructionScope scope(scene);
    SoundManager& sound = scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    if (audio) {
        sound.backgroundMusic = audio->CreateMusicSource();
        sound.effectSound = audio->CreateEffectSource();
        // Needs the manager already in its scene: the scene's name decides which music and effects
        // are made now.
        SoundBank::LoadInto(sound, *audio, contentFolder);
    }
    return sound;
}

}  // namespace game
