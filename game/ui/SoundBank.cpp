/*
 * Turns small recipes of instruments and pitches into effect samples, and note files into loops of
 * WAV bytes. An effect goes from its recipe function through Render, which mixes the layers and
 * evens the loudness, to EffectClip, which keeps the clip in a static map. A loop has an entry in
 * a second static map that moves from rendering, to bytes waiting, to bytes held by the scenes
 * that took them. LoadInto joins both to a scene: it fills or queues the manager's clips and
 * leaves the loops to a SoundPreparation on the same object.
 */
#include "game/ui/SoundBank.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/Loudness.h"
#include "game/audio/MusicLoader.h"
#include "game/audio/MusicRendering.h"
#include "game/audio/MusicSynth.h"
#include "game/audio/Voice.h"
#include "game/content/ContentError.h"
#include "game/ui/SoundPreparation.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

using engine::PcmBuffer;

constexpr int RATE = engine::Synth::SAMPLE_RATE;
// Indexed by the enum's value, so the order has to follow Effect. EFFECT_COUNT is taken from
// Attack, which therefore has to stay the last effect.
constexpr std::array<std::string_view, SoundBank::EFFECT_COUNT> NAMES{
    "spawn", "unit pick", "combine", "fast improvement", "ui click", "coin use", "collection", "coin", "dead", "attack"};

// One voice of an effect: an instrument playing a pitch for a while, from a moment on.
struct Layer {
    Instrument instrument;
    float frequency;
    float seconds;
    float at = 0;
};

Instrument Make(VoiceWave wave, float attack, float decay, float sustain, float release, float volume) {
    Instrument instrument;
    instrument.wave = wave;
    instrument.attack = attack;
    instrument.decay = decay;
    instrument.sustain = sustain;
    instrument.release = release;
    instrument.volume = volume;
    return instrument;
}

// Works on its own copy, so the instrument passed in stays as it was. All three settings are
// written each time: a call that gives just a slide also puts lowPass to 0 and duty to 0.5.
Instrument With(Instrument instrument, float slide, float lowPass = 0, float duty = 0.5f) {
    instrument.slide = slide;
    instrument.lowPass = lowPass;
    instrument.duty = duty;
    return instrument;
}

float Pitch(int midi) { return engine::Synth::NoteFrequency(midi); }

// The buffer is sized by the layer that ends last, release included. In Combine the second chime
// note ends at 0.06 + 0.08 + 0.1 = 0.24 s and the bell at 0.06 + 0.12 + 0.15 = 0.33 s, so the
// effect lasts 0.33 s.
PcmBuffer Render(const std::vector<Layer>& layers) {
    float length = 0;
    for (const Layer& layer : layers) length = std::max(length, layer.at + layer.seconds + layer.instrument.release);
    PcmBuffer pcm;
    pcm.sampleRate = RATE;
    pcm.samples.assign(size_t(length * RATE) + 1, 0.0f);
    uint32_t seed = 7;
    for (const Layer& layer : layers) {
        Voice::Add(pcm.samples, size_t(layer.at * RATE), RATE, layer.instrument, {layer.frequency, layer.seconds, 1, seed++});
    }
    // The whole mix is scaled here, so an instrument's volume sets its balance against the other
    // layers, not how loud the effect ends up.
    Loudness::Normalise(pcm, SoundBank::EFFECT_RMS, SoundBank::EFFECT_PEAK);
    return pcm;
}

// A run of notes, one after another, each `step` seconds after the last.
void Arpeggio(std::vector<Layer>& layers, const Instrument& instrument, std::initializer_list<int> notes, float step,
              float held, float from = 0) {
    float at = from;
    for (const int note : notes) {
        // A note held longer than the step overlaps the next: in Spawn the notes start at 0.07 and
        // 0.12 s and are held 0.06 s, so they share 0.01 s.
        layers.push_back({instrument, Pitch(note), held, at});
        at += step;
    }
}

PcmBuffer Spawn() {
    const Instrument bloop = With(Make(VoiceWave::Sine, 0.003f, 0.08f, 0.6f, 0.06f, 0.8f), 12);
    const Instrument sparkle = Make(VoiceWave::Triangle, 0.002f, 0.06f, 0.3f, 0.08f, 0.35f);
    std::vector<Layer> layers{{bloop, Pitch(67), 0.12f}};
    Arpeggio(layers, sparkle, {88, 95}, 0.05f, 0.06f, 0.07f);
    return Render(layers);
}

PcmBuffer UnitPick() {
    return Render({{With(Make(VoiceWave::Sine, 0.002f, 0.03f, 0.5f, 0.03f, 0.8f), 7), 520, 0.05f},
                   {With(Make(VoiceWave::Noise, 0.001f, 0.015f, 0, 0.01f, 0.15f), 0, 3000), 1, 0.02f}});
}

PcmBuffer Combine(int variant) {
    // Variant 0 plays notes 72 and 79 with a bell at 96; variant 11 is 22 semitones higher, at 94,
    // 101 and 118. The variant is not limited here: EffectClip clamps it, while MakeEffect passes
    // it straight through.
    const int up = variant * SoundBank::COMBINE_SEMITONES_PER_NUMBER;
    const Instrument chime = With(Make(VoiceWave::Square, 0.002f, 0.08f, 0.4f, 0.1f, 0.4f), 0, 6000, 0.25f);
    const Instrument bell = Make(VoiceWave::Sine, 0.002f, 0.2f, 0.2f, 0.15f, 0.5f);
    std::vector<Layer> layers;
    Arpeggio(layers, chime, {72 + up, 79 + up}, 0.06f, 0.08f);
    layers.push_back({bell, Pitch(96 + up), 0.12f, 0.06f});
    return Render(layers);
}

PcmBuffer FastImprovement() {
    const Instrument lead = With(Make(VoiceWave::Square, 0.002f, 0.06f, 0.5f, 0.06f, 0.35f), 0, 7000, 0.125f);
    const Instrument under = Make(VoiceWave::Triangle, 0.002f, 0.06f, 0.5f, 0.06f, 0.4f);
    Instrument shimmer = Make(VoiceWave::Sine, 0.01f, 0.15f, 0.5f, 0.15f, 0.4f);
    shimmer.vibratoDepth = 0.3f;
    shimmer.vibratoRate = 12;
    std::vector<Layer> layers;
    Arpeggio(layers, lead, {72, 76, 79, 84}, 0.055f, 0.05f);
    Arpeggio(layers, under, {60, 64, 67, 72}, 0.055f, 0.05f);
    // Starts at 4 * 0.055 = 0.22 s, when a fifth note of the runs would come, so a change to their
    // step or length needs a new start here.
    layers.push_back({shimmer, Pitch(100), 0.18f, 0.22f});
    return Render(layers);
}

PcmBuffer UIClick() {
    return Render({{Make(VoiceWave::Triangle, 0.001f, 0.015f, 0.2f, 0.01f, 0.8f), 1400, 0.02f},
                   {With(Make(VoiceWave::Noise, 0.001f, 0.008f, 0, 0.005f, 0.2f), 0, 8000), 1, 0.01f}});
}

PcmBuffer CoinUse() {
    const Instrument register_ = Make(VoiceWave::Square, 0.002f, 0.05f, 0.5f, 0.05f, 0.35f);
    std::vector<Layer> layers;
    Arpeggio(layers, register_, {81, 76}, 0.05f, 0.05f);
    layers.push_back({With(Make(VoiceWave::Noise, 0.002f, 0.05f, 0, 0.02f, 0.2f), 0, 5000), 1, 0.05f, 0.02f});
    return Render(layers);
}

PcmBuffer Collection() {
    const Instrument horn = With(Make(VoiceWave::Square, 0.004f, 0.08f, 0.6f, 0.06f, 0.3f), 0, 5000, 0.25f);
    const Instrument body = Make(VoiceWave::Triangle, 0.004f, 0.08f, 0.6f, 0.06f, 0.4f);
    Instrument finale = With(Make(VoiceWave::Square, 0.004f, 0.1f, 0.6f, 0.2f, 0.3f), 0, 5000, 0.25f);
    finale.vibratoDepth = 0.25f;
    std::vector<Layer> layers;
    Arpeggio(layers, horn, {79, 84, 88, 91}, 0.08f, 0.07f);
    Arpeggio(layers, body, {67, 72, 76, 79}, 0.08f, 0.07f);
    layers.push_back({finale, Pitch(96), 0.3f, 0.32f});
    layers.push_back({Make(VoiceWave::Triangle, 0.004f, 0.1f, 0.6f, 0.2f, 0.4f), Pitch(84), 0.3f, 0.32f});
    return Render(layers);
}

PcmBuffer Coin() {
    const Instrument ding = Make(VoiceWave::Square, 0.001f, 0.15f, 0.25f, 0.08f, 0.35f);
    return Render({{ding, Pitch(83), 0.06f}, {ding, Pitch(88), 0.2f, 0.06f}});
}

PcmBuffer Dead() {
    return Render({{With(Make(VoiceWave::Noise, 0.002f, 0.25f, 0, 0.05f, 0.5f), 0, 1500), 1, 0.25f},
                   {With(Make(VoiceWave::Saw, 0.005f, 0.2f, 0.5f, 0.1f, 0.35f), -24, 2000), 330, 0.35f},
                   {With(Make(VoiceWave::Triangle, 0.002f, 0.08f, 0.3f, 0.1f, 0.3f), 12), Pitch(79), 0.1f, 0.18f}});
}

PcmBuffer Attack(int variant) {
    // Wraps variants past the end, so 5 gives the punch. EffectClip clamps instead, so through it
    // 5 gives the arrow.
    switch (variant % SoundBank::ATTACK_VARIANTS) {
        case 0:  // a sword's swish
            return Render({{With(Make(VoiceWave::Noise, 0.01f, 0.08f, 0, 0.02f, 0.6f), 0, 7000), 1, 0.09f},
                           {With(Make(VoiceWave::Sine, 0.002f, 0.05f, 0.3f, 0.03f, 0.6f), -12), 180, 0.05f, 0.03f}});
        case 1:  // a punch's thump
            return Render({{Make(VoiceWave::Kick, 0.001f, 0.09f, 0, 0.02f, 0.9f), 110, 0.1f},
                           {With(Make(VoiceWave::Noise, 0.001f, 0.04f, 0, 0.01f, 0.3f), 0, 2500), 1, 0.04f}});
        case 2:  // a magic zap
            return Render({{With(Make(VoiceWave::Square, 0.002f, 0.08f, 0.3f, 0.03f, 0.35f), -24, 6000, 0.25f), 1200, 0.1f},
                           {With(Make(VoiceWave::Noise, 0.001f, 0.04f, 0, 0.01f, 0.15f), 0, 9000), 1, 0.04f}});
        default:  // an arrow's thwip
            return Render({{With(Make(VoiceWave::Triangle, 0.002f, 0.04f, 0.4f, 0.02f, 0.6f), 12), 900, 0.05f},
                           {With(Make(VoiceWave::Noise, 0.001f, 0.03f, 0, 0.01f, 0.25f), 0, 5000), 1, 0.03f, 0.03f}});
    }
}

}  // namespace

PcmBuffer SoundBank::MakeEffect(Effect effect, int variant) {
    switch (effect) {
        case SoundBank::Effect::Spawn: return Spawn();
        case SoundBank::Effect::UnitPick: return UnitPick();
        case SoundBank::Effect::Combine: return Combine(variant);
        case SoundBank::Effect::FastImprovement: return FastImprovement();
        case SoundBank::Effect::UIClick: return UIClick();
        case SoundBank::Effect::CoinUse: return CoinUse();
        case SoundBank::Effect::Collection: return Collection();
        case SoundBank::Effect::Coin: return Coin();
        case SoundBank::Effect::Dead: return Dead();
        case SoundBank::Effect::Attack: return Attack(variant);
    }
    return {};
}

std::string_view SoundBank::Name(Effect effect) { return NAMES[size_t(effect)]; }

std::shared_ptr<engine::AudioClip> SoundBank::EffectClip(engine::AudioSystem& audio, Effect effect, int variant) {
    // Clips are samples only, so one made for any system plays on every other.
    static std::map<std::pair<int, int>, std::shared_ptr<engine::AudioClip>> made;
    // Variants are clamped before they become part of the key, so a merge number of 20 shares the
    // clip of variant 11. Effects without variants get 0, whatever was passed, and so have one
    // entry each.
    const int kind = effect == Effect::Attack    ? std::clamp(variant, 0, ATTACK_VARIANTS - 1)
                     : effect == Effect::Combine ? std::clamp(variant, 0, COMBINE_VARIANTS - 1)
                                                 : 0;
    // Returns before the map is touched, so a clip created by a silent system is not kept and
    // later handed to one that can be heard.
    if (audio.IsSilent()) return audio.CreateClip(MakeEffect(effect, kind));
    const auto key = std::make_pair(int(effect), kind);
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, audio.CreateClip(MakeEffect(effect, kind))).first;
    return found->second;
}

namespace {

// A loop being rendered, then its WAV bytes, kept until a scene takes them; once taken, only the
// scenes that play the loop hold it (the title's loop is 1.7 MB, and the field is played far longer
// than the title), and it is rendered again if asked for after they let go. Nothing once the file
// proved unusable.
struct PreparedMusic {
    // Set while a rendering is under way; MusicReady reads its absence as ready, also after a
    // failed load.
    std::optional<MusicRendering> rendering;
    SoundBank::Wav wav;
    std::weak_ptr<const std::vector<uint8_t>> taken;
    bool usable = true;
};

void StartRendering(PreparedMusic& entry, const std::filesystem::path& contentFolder, std::string_view fileName) {
    try {
        // The file is loaded before the rendering is created, so a ContentError from it leaves the
        // optional empty. Clearing usable then keeps MusicEntry from trying the file again on
        // later calls.
        entry.rendering.emplace(MusicLoader::Load(contentFolder, fileName), MusicSynth::SAMPLE_RATE);
    } catch (const ContentError& error) {
        for (const std::string& problem : error.Problems()) engine::Log::Error(problem);
        engine::Log::Error("The music of " + std::string(fileName) + " stays silent");
        entry.usable = false;
    }
}

std::map<std::filesystem::path, PreparedMusic>& Loops() {
    static std::map<std::filesystem::path, PreparedMusic> loops;
    return loops;
}

// Looking up a loop also starts its rendering if needed, so even a plain question such as
// MusicReady can load a file. The reference stays valid while other loops are added, since
// std::map does not move its elements and nothing here erases them.
PreparedMusic& MusicEntry(const std::filesystem::path& contentFolder, std::string_view fileName) {
    auto& music = Loops();
    const std::filesystem::path path = contentFolder / fileName;
    auto found = music.find(path);
    if (found == music.end()) {
        found = music.emplace(path, PreparedMusic{}).first;
        StartRendering(found->second, contentFolder, fileName);
    }
    PreparedMusic& entry = found->second;
    // Restarts when nothing is left to use: no rendering under way, no bytes waiting and no scene
    // holding them. An abandoned loop meets this too and begins again from the start.
    if (entry.usable && !entry.rendering && !entry.wav && entry.taken.expired()) StartRendering(entry, contentFolder, fileName);
    return entry;
}

}  // namespace

// True means there is nothing more to render, not that there is music: an unusable file also
// returns true, which lets the caller go on to its next file.
bool SoundBank::PrepareMusic(const std::filesystem::path& contentFolder, std::string_view fileName, size_t sampleBudget) {
    PreparedMusic& entry = MusicEntry(contentFolder, fileName);
    if (!entry.rendering) return true;
    if (!entry.rendering->Advance(sampleBudget)) return false;
    const PcmBuffer pcm = entry.rendering->Finish();
    entry.rendering.reset();
    if (pcm.samples.empty()) entry.usable = false;  // silent: nothing to render again
    else entry.wav = std::make_shared<const std::vector<uint8_t>>(pcm.EncodeWav());
    return true;
}

void SoundBank::AbandonMusic(const std::filesystem::path& contentFolder, std::string_view fileName) {
    // Searches the map directly because MusicEntry could start the very rendering that is to be
    // dropped. Bytes already finished stay in the entry.
    const auto found = Loops().find(contentFolder / fileName);
    if (found != Loops().end()) found->second.rendering.reset();
}

bool SoundBank::MusicReady(const std::filesystem::path& contentFolder, std::string_view fileName) {
    return !MusicEntry(contentFolder, fileName).rendering;
}

SoundBank::Wav SoundBank::Music(const std::filesystem::path& contentFolder, std::string_view fileName) {
    PrepareMusic(contentFolder, fileName, 0);
    PreparedMusic& entry = MusicEntry(contentFolder, fileName);
    // Without bytes waiting, either a scene holds them and the lock shares that same copy, or the
    // file is unusable and the lock gives null.
    if (!entry.wav) return entry.taken.lock();
    // The weak pointer has to be set before the move empties entry.wav; set afterwards it would
    // watch nothing, and the loop would be rendered again while a scene still holds it.
    entry.taken = entry.wav;
    return std::move(entry.wav);
}

void SoundBank::LoadInto(SoundManager& sound, engine::AudioSystem& audio, const std::filesystem::path& contentFolder) {
    const bool title = sound.gameObject().scene().name() == TITLE_SCENE;
    std::vector<std::string> music{title ? TITLE_MUSIC_FILE : MAIN_MUSIC_FILE};
    // Start is pressed on the title, so the field's loop is rendered meanwhile.
    if (title) music.push_back(MAIN_MUSIC_FILE);
    auto& preparation = sound.gameObject().AddComponent<SoundPreparation>(audio, contentFolder, std::move(music));
    // The title plays only its spawn and click sounds; it makes the field's others after its first frame.
    const auto clip = [&](SoundManager::Clip& target, Effect effect, int variant = 0) {
        if (title && effect != Effect::Spawn && effect != Effect::UIClick) {
            // PlayEffect skips an unset clip, so these sounds are silent until made. On the title
            // that is 7 single effects, 12 merge chimes and 4 attacks, 23 in all, done in 12
            // updates at 2 each.
            target = nullptr;
            preparation.AddEffect(target, effect, variant);
        } else {
            target = EffectClip(audio, effect, variant);
        }
    };
    clip(sound.spawnSound, Effect::Spawn);
    clip(sound.unitPickSound, Effect::UnitPick);
    clip(sound.combineSound, Effect::Combine);
    clip(sound.fastImprovementSound, Effect::FastImprovement);
    clip(sound.uiClickSound, Effect::UIClick);
    clip(sound.coinUseSound, Effect::CoinUse);
    clip(sound.collectionSound, Effect::Collection);
    clip(sound.coinSound, Effect::Coin);
    clip(sound.deadSound, Effect::Dead);
    // Sized first: the preparation keeps pointers into these.
    sound.combineSounds.assign(COMBINE_VARIANTS, nullptr);
    for (int variant = 0; variant < COMBINE_VARIANTS; ++variant) clip(sound.combineSounds[size_t(variant)], Effect::Combine, variant);
    sound.attackSounds.assign(ATTACK_VARIANTS, nullptr);
    for (int variant = 0; variant < ATTACK_VARIANTS; ++variant) clip(sound.attackSounds[size_t(variant)], Effect::Attack, variant);
    // Asks for the first loop, which starts its rendering, or hands it over in this call if an
    // earlier scene left it ready.
    preparation.Deliver();
}

}  // namespace game
