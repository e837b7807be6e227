/*
 * Passes each request to the audio system under this source's id, so stopping and counting reach
 * only its own sounds. Volume and mute are settled here, before a sound starts.
 */
#include "engine/audio/EffectSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

void EffectSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (system_ && !muted_) system_->PlayEffect(id_, clip, volume_ * volumeScale);
}

void EffectSource::StopAll() {
    if (system_) system_->StopEffects(id_);
}

int EffectSource::PlayingCount() const { return system_ ? system_->PlayingEffects(id_) : 0; }

void EffectSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void EffectSource::SetMuted(bool muted) {
    muted_ = muted;
    if (muted) StopAll();
}

}  // namespace engine
