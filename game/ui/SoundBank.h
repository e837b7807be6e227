#pragma once
// The game's music and sound effects, all synthesized. The effects are small
// layered chimes, pops, swishes and thumps, each brought to the same loudness;
// the music is two loops written as notes in content/music (title.json for
// the title scene, main.json for the field), rendered once, a few notes a
// frame (SoundPreparation), and kept as compact WAV bytes that the mixer
// streams. Everything is made the first time it is needed and kept for the
// rest of the run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/PcmBuffer.h"

namespace engine {
class AudioClip;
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

    // Voice samples of music rendered in a frame: about 2 ms of work, so the title's loop is
    // ready about half a second after the first frame.
    static constexpr size_t MUSIC_SAMPLES_PER_FRAME = 250000;

    // Sets every clip of the manager from the audio system. The music follows once rendered
    // (at once if it already is): the title scene gets the title loop and renders the
    // field's ahead, every other scene gets the field's. The title makes its spawn and click
    // sounds at once and the others over its first frames (until then they are unset).
    static void LoadInto(SoundManager& sound, engine::AudioSystem& audio, const std::filesystem::path& contentFolder);

    // An effect's clip (for attacks and merges, one of the variants), made once and kept as
    // 16-bit samples that every scene's clips share; anew each time while the system is silent.
    static std::shared_ptr<engine::AudioClip> EffectClip(engine::AudioSystem& audio, Effect effect, int variant = 0);
    // The samples of an effect, made anew each call.
    static engine::PcmBuffer MakeEffect(Effect effect, int variant = 0);
    using Wav = std::shared_ptr<const std::vector<uint8_t>>;
    // Renders more of a loop of the content folder (about `sampleBudget` voice samples; 0: all
    // that is left); true once it is ready.
    static bool PrepareMusic(const std::filesystem::path& contentFolder, std::string_view fileName, size_t sampleBudget);
    static bool MusicReady(const std::filesystem::path& contentFolder, std::string_view fileName);
    // Lets go of a loop's unfinished rendering, whose buffer is as long as the loop: its scene was
    // left before the loop was ready. Asked for again, it is rendered anew.
    static void AbandonMusic(const std::filesystem::path& contentFolder, std::string_view fileName);
    // A loop as WAV bytes, rendered now if need be; null (and logged) when the file cannot be used.
    // Kept from then on only by those who hold it: asked for after they all let go, it is rendered again.
    static Wav Music(const std::filesystem::path& contentFolder, std::string_view fileName);
    static std::string_view Name(Effect effect);
};

}  // namespace game
