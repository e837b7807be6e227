#pragma once
// The game's music and sound effects, all synthesized. The effects are small
// layered chimes, pops, swishes and thumps, each brought to the same loudness;
// the music is two loops written as notes in content/music (title.json for
// the title scene, main.json for the field) and rendered once. Everything is
// made the first time it is needed and kept for the rest of the run.
#include <filesystem>
#include <string_view>

#include "engine/audio/PcmBuffer.h"

namespace engine {
class AudioSystem;
}

namespace game {

class SoundManager;

class SoundBank {
public:
    enum class Effect { Spawn, UnitPick, Combine, FastImprovement, UIClick, CoinUse, Collection, Coin, Dead, Attack };
    static constexpr int EFFECT_COUNT = int(Effect::Attack) + 1;
    static constexpr int ATTACK_VARIANTS = 4;
    // A merge's chime rises with the new number, this many semitones a number, up to the last variant.
    static constexpr int COMBINE_VARIANTS = 12;
    static constexpr int COMBINE_SEMITONES_PER_NUMBER = 2;
    // Every effect is brought to this RMS, its peak kept under the ceiling (about -1 dBFS).
    static constexpr float EFFECT_RMS = 0.16f;
    static constexpr float EFFECT_PEAK = 0.89f;
    static constexpr const char* TITLE_SCENE = "TitleScene";
    static constexpr const char* TITLE_MUSIC_FILE = "music/title.json";
    static constexpr const char* MAIN_MUSIC_FILE = "music/main.json";

    // Sets every clip of the manager from the audio system: the title scene
    // gets the title loop, every other scene the field's.
    static void LoadInto(SoundManager& sound, engine::AudioSystem& audio, const std::filesystem::path& contentFolder);

    // The samples of an effect (for attacks and merges, one of the variants), made once and kept.
    static const engine::PcmBuffer& EffectSamples(Effect effect, int variant = 0);
    // The same, made anew each call.
    static engine::PcmBuffer MakeEffect(Effect effect, int variant = 0);
    // A loop rendered from a file of the content folder; silent (and logged) when the file cannot be used.
    static const engine::PcmBuffer& Music(const std::filesystem::path& contentFolder, std::string_view fileName);
    static std::string_view Name(Effect effect);
};

}  // namespace game
