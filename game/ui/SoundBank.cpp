#include "game/ui/SoundBank.h"

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

using engine::Envelope;
using engine::Note;
using engine::PcmBuffer;
using engine::Synth;
using engine::Waveform;

constexpr Envelope BLIP{0.002f, 0.02f, 0.6f, 0.03f};
constexpr Envelope PLUCK{0.002f, 0.08f, 0.3f, 0.08f};

float Pitch(int midiNote) { return Synth::NoteFrequency(midiNote); }

// Notes of equal length, one after another.
PcmBuffer Arpeggio(std::initializer_list<int> midiNotes, float noteSeconds, Waveform wave, float volume) {
    std::vector<PcmBuffer> notes;
    for (int note : midiNotes) notes.push_back(Synth::Tone(wave, Pitch(note), noteSeconds, BLIP, volume));
    return Synth::Concatenate(notes);
}

// A cheerful eight-bar loop: a triangle melody over a soft square bass.
PcmBuffer Music() {
    constexpr float TEMPO = 132;
    const std::vector<int> melody{72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 71,
                                  69, 72, 76, 72, 71, 74, 77, 74, 72, 76, 79, 76, 74, 71, 72, 0};
    const std::vector<int> bass{48, 53, 48, 55, 45, 50, 43, 48};
    std::vector<Note> melodyNotes, bassNotes;
    for (int note : melody) melodyNotes.push_back({note ? Pitch(note) : 0, 1});
    for (int note : bass) bassNotes.push_back({Pitch(note), 4});
    return Synth::Mix({Synth::Sequence(melodyNotes, TEMPO, Waveform::Triangle, PLUCK, 0.22f),
                       Synth::Sequence(bassNotes, TEMPO, Waveform::Square, {0.01f, 0.2f, 0.5f, 0.2f}, 0.08f)});
}

}  // namespace

void SoundBank::LoadInto(SoundManager& sound, engine::AudioSystem& audio) {
    const auto clip = [&audio](const PcmBuffer& pcm) { return audio.CreateClip(pcm); };

    sound.backgroundMusicClip = clip(Music());
    sound.spawnSound = clip(Synth::Sweep(Waveform::Sine, 400, 800, 0.12f, BLIP, 0.4f));
    sound.unitPickSound = clip(Synth::Tone(Waveform::Square, 660, 0.05f, BLIP, 0.25f));
    sound.combineSound = clip(Arpeggio({72, 79}, 0.07f, Waveform::Triangle, 0.45f));
    sound.fastImprovementSound = clip(Arpeggio({72, 76, 79, 84}, 0.07f, Waveform::Square, 0.3f));
    sound.uiClickSound = clip(Synth::Tone(Waveform::Sine, 1000, 0.03f, BLIP, 0.35f));
    sound.coinUseSound = clip(Synth::Sweep(Waveform::Triangle, 900, 500, 0.1f, BLIP, 0.4f));
    sound.collectionSound = clip(Arpeggio({79, 83, 86, 91}, 0.09f, Waveform::Sine, 0.45f));
    sound.coinSound = clip(Synth::Concatenate({Synth::Tone(Waveform::Square, Pitch(83), 0.05f, BLIP, 0.25f),
                                               Synth::Tone(Waveform::Square, Pitch(88), 0.15f, PLUCK, 0.25f)}));
    sound.deadSound = clip(Synth::Mix({Synth::Sweep(Waveform::Saw, 300, 60, 0.45f, PLUCK, 0.35f),
                                       Synth::Noise(0.3f, PLUCK, 0.25f, 7)}));
    sound.attackSounds.clear();
    for (int variant = 0; variant < ATTACK_VARIANTS; ++variant) {
        const float low = 140.0f + 40.0f * float(variant);
        sound.attackSounds.push_back(clip(Synth::Mix({Synth::Noise(0.06f, BLIP, 0.3f, uint32_t(variant + 1)),
                                                      Synth::Sweep(Waveform::Square, low * 2, low, 0.08f, BLIP, 0.2f)})));
    }
}

}  // namespace game
