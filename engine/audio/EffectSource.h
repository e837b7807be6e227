#pragma once
// Plays sound effects as overlapping one-shots: a new sound never cuts off
// one still playing, unless every effect channel is busy (then the oldest).
// Sounds already playing finish even if their source is destroyed.
namespace engine {

class AudioClip;
class AudioSystem;

class EffectSource {
public:
    EffectSource(const EffectSource&) = delete;
    EffectSource& operator=(const EffectSource&) = delete;

    // volumeScale multiplies the source's volume for this one sound.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Stops this source's sounds.
    void StopAll();
    int PlayingCount() const;
    void SetVolume(float volume);  // 0..1, for the sounds played from now on
    float Volume() const { return volume_; }
    // Muting stops this source's sounds and keeps new ones silent.
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }

private:
    friend class AudioSystem;
    EffectSource(AudioSystem* system, int id) : system_(system), id_(id) {}

    AudioSystem* system_;  // null: silent
    int id_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace engine
