/*
 * Works through two queues, a few effects and one slice of the front loop per update, then lets
 * Deliver remove finished loops. It disables itself once both queues are empty, and AddEffect
 * enables it again.
 */
#include "game/ui/SoundPreparation.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace game {

SoundPreparation::SoundPreparation(engine::AudioSystem& audio, std::filesystem::path contentFolder,
                                   std::vector<std::string> musicFiles)
    : audio_(audio), contentFolder_(std::move(contentFolder)), musicFiles_(std::move(musicFiles)) {}

void SoundPreparation::AddEffect(SoundManager::Clip& target, SoundBank::Effect effect, int variant) {
    // Keeps the clip's address, so the vector that holds the clip must not be resized until the
    // effect is made.
    effects_.push_back({&target, effect, variant});
    SetEnabled(true);
}

void SoundPreparation::Deliver() {
    while (!musicFiles_.empty() && SoundBank::MusicReady(contentFolder_, musicFiles_.front())) {
        if (!delivered_) {
            // Set even if the file gave no music, so a later loop is not played in its place.
            delivered_ = true;
            const SoundBank::Wav wav = SoundBank::Music(contentFolder_, musicFiles_.front());
            if (SoundManager* sound = gameObject().GetComponent<SoundManager>(); sound && wav) {
                sound->SetMusicClip(audio_.StreamWav(wav));
            }
        }
        // Later loops are dropped without calling Music, so their bytes stay in SoundBank for the
        // next scene.
        musicFiles_.erase(musicFiles_.begin());
    }
    if (musicFiles_.empty() && effects_.empty()) SetEnabled(false);
}

void SoundPreparation::Update() {
    if (!started_) {
        started_ = true;
        return;
    }
    const size_t effects = std::min(effects_.size(), size_t(EFFECTS_PER_FRAME));
    for (size_t i = 0; i < effects; ++i) {
        const PendingEffect& pending = effects_[i];
        *pending.target = SoundBank::EffectClip(audio_, pending.effect, pending.variant);
    }
    effects_.erase(effects_.begin(), effects_.begin() + std::ptrdiff_t(effects));
    if (!musicFiles_.empty()) SoundBank::PrepareMusic(contentFolder_, musicFiles_.front(), SoundBank::MUSIC_SAMPLES_PER_FRAME);
    Deliver();
}

void SoundPreparation::OnDestroy() {
    // Until delivery the front file is still the scene's own loop.
    if (!delivered_ && !musicFiles_.empty()) SoundBank::AbandonMusic(contentFolder_, musicFiles_.front());
}

}  // namespace game
