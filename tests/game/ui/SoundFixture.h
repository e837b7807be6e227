#pragma once
// A headless engine with an in-memory store and an audio system on the dummy
// driver, and a way to build a SoundManager whose clips are long enough to be
// still playing when a test looks at its sources.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/store/StoreSystem.h"
#include "game/ui/SoundManager.h"

class SoundFixture : public testing::Test {
protected:
    SoundFixture() : audio({.driver = "dummy"}) { engine.AddSystem<engine::StoreSystem>(""); }

    engine::KeyValueStore& Store() { return engine::StoreSystem::Store(); }

    // Awakes at once, reading the mute flags stored so far.
    game::SoundManager& CreateSoundManager(bool withMusic = true) {
        engine::Scene::ConstructionScope scope(engine.scene());
        game::SoundManager& sound = engine.scene().CreateObject("SoundManager").AddComponent<game::SoundManager>();
        const auto clip = [this] { return audio.CreateClip(engine::Synth::Tone(engine::Waveform::Sine, 440, 2)); };
        if (withMusic) {
            sound.backgroundMusic = audio.CreateMusicSource();
            sound.backgroundMusicClip = clip();
        }
        sound.effectSound = audio.CreateEffectSource();
        for (game::SoundManager::Clip* effect :
             {&sound.spawnSound, &sound.unitPickSound, &sound.combineSound, &sound.fastImprovementSound,
              &sound.uiClickSound, &sound.coinUseSound, &sound.collectionSound, &sound.coinSound, &sound.deadSound}) {
            *effect = clip();
        }
        sound.attackSounds = {clip(), clip()};
        return sound;
    }

    // One-shots started since the source was made (none end within a test).
    static int EffectsPlaying(const game::SoundManager& sound) { return sound.effectSound->PlayingCount(); }
    static bool MusicPlaying(const game::SoundManager& sound) { return sound.backgroundMusic->IsPlaying(); }

    // Made first and ended last: the sources of the scene's managers must not outlive it.
    engine::AudioSystem audio;
    engine::Engine engine;
};
