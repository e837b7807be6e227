#pragma once
// Plays one clip at a time, looped by default: background music, on the source's own mixer
// voice. One streamed clip sounds at a time: the newest source to play one stops the one
// before. Muting keeps the music's place; the device pauses meanwhile if nothing else sounds.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSystem;

class MusicSource {
public:
    ~MusicSource();
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    void Play(std::shared_ptr<AudioClip> clip, bool loop = true);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);  // 0..1
    float Volume() const { return volume_; }
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

private:
    friend class AudioSystem;
    MusicSource(AudioSystem* system, int channel) : system_(system), channel_(channel) {}
    bool OwnsStream() const;
    void ApplyVolume();

    AudioSystem* system_;
    int channel_;  // -1: silent
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace engine
