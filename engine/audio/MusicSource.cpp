#include "engine/audio/MusicSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

MusicSource::~MusicSource() {
    if (channel_ < 0) return;
    Mix_HaltChannel(channel_);
    system_->ReleaseMusicChannel(channel_);
}

void MusicSource::Play(std::shared_ptr<AudioClip> clip, bool loop) {
    clip_ = std::move(clip);
    if (channel_ < 0 || !clip_ || !clip_->IsPlayable()) return;
    ApplyVolume();
    Mix_PlayChannel(channel_, clip_->Chunk(), loop ? -1 : 0);
}

void MusicSource::Stop() {
    if (channel_ >= 0) Mix_HaltChannel(channel_);
}

bool MusicSource::IsPlaying() const { return channel_ >= 0 && Mix_Playing(channel_) != 0; }

void MusicSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void MusicSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void MusicSource::ApplyVolume() {
    if (channel_ >= 0) Mix_Volume(channel_, muted_ ? 0 : int(volume_ * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace engine
