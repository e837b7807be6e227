#pragma once
// The game's music and sound effects, all made in one place. For now they are
// plain synthesized placeholders: short beeps and sweeps for the effects and a
// simple looping tune for the music.
namespace engine {
class AudioSystem;
}

namespace game {

class SoundManager;

class SoundBank {
public:
    static constexpr int ATTACK_VARIANTS = 3;

    // Sets every clip of the manager (music and effects) from the audio system.
    static void LoadInto(SoundManager& sound, engine::AudioSystem& audio);
};

}  // namespace game
