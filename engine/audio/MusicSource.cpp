/*
 * Drives one mixer voice through the audio system, which also holds the pointer to the source that
 * last played a streamed clip. A negative channel turns the calls into no-ops, though clip, volume
 * and mute are still remembered.
 */
#include "engine/audio/MusicSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

MusicSource::~MusicSource() {
    if (channel_ < 0) return;
    Stop();
    // Otherwise the next source to play a stream would call Stop on a destroyed object.
    if (OwnsStream()) system_->streamOwner_ = nullptr;
    system_->ReleaseMusicChannel(channel_);
}

void MusicSource::Play(std::shared_ptr<AudioClip> clip, bool loop) {
    Stop();
    clip_ = std::move(clip);
    if (channel_ < 0 || !clip_ || !clip_->IsPlayable()) return;
    if (clip_->IsStreamed()) {
        // One stream at a time: the newest source to play one takes it over.
        MusicSource* previous = system_->streamOwner_;
        // Stop leaves the ownership in place, so the previous owner may since have moved on to an
        // unstreamed clip, which must keep playing.
        if (previous && previous != this && previous->clip_ && previous->clip_->IsStreamed()) previous->Stop();
        system_->streamOwner_ = this;
    }
    system_->StartVoice(channel_, *clip_, muted_ ? 0 : volume_, loop);
}

void MusicSource::Stop() {
    if (channel_ >= 0) system_->HaltVoice(channel_);
}

bool MusicSource::OwnsStream() const { return channel_ >= 0 && system_->streamOwner_ == this; }

bool MusicSource::IsPlaying() const { return channel_ >= 0 && clip_ && system_->IsVoicePlaying(channel_); }

void MusicSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void MusicSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void MusicSource::ApplyVolume() {
    if (channel_ >= 0) system_->SetVoiceVolume(channel_, muted_ ? 0 : volume_);
}

}  // namespace engine
