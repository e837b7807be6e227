#include "engine/audio/MusicSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

MusicSource::~MusicSource() {
    if (channel_ < 0) return;
    Stop();
    if (OwnsStream()) system_->streamOwner_ = nullptr;
    system_->ReleaseMusicChannel(channel_);
}

void MusicSource::Play(std::shared_ptr<AudioClip> clip, bool loop) {
    Stop();
    clip_ = std::move(clip);
    if (channel_ < 0 || !clip_ || !clip_->IsPlayable()) return;
    if (clip_->IsStreamed()) system_->streamOwner_ = this;
    ApplyVolume();
    if (clip_->IsStreamed()) {
        Mix_PlayMusic(clip_->Music(), loop ? -1 : 1);
    } else {
        Mix_PlayChannel(channel_, clip_->Chunk(), loop ? -1 : 0);
    }
}

void MusicSource::Stop() {
    if (channel_ < 0) return;
    Mix_HaltChannel(channel_);
    if (OwnsStream()) Mix_HaltMusic();
}

bool MusicSource::OwnsStream() const { return channel_ >= 0 && system_->streamOwner_ == this; }

bool MusicSource::IsPlaying() const {
    if (channel_ < 0 || !clip_) return false;
    if (clip_->IsStreamed()) return OwnsStream() && Mix_PlayingMusic() != 0;
    return Mix_Playing(channel_) != 0;
}

void MusicSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void MusicSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void MusicSource::ApplyVolume() {
    if (channel_ < 0) return;
    const int volume = muted_ ? 0 : int(volume_ * MIX_MAX_VOLUME + 0.5f);
    Mix_Volume(channel_, volume);
    if (OwnsStream()) Mix_VolumeMusic(volume);
}

}  // namespace engine
