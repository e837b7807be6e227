#pragma once
// The sound device and our mixer (AudioMixer) on it. Opening never fails: when the device
// cannot be opened the dummy driver is tried, and failing that the game runs silently; each
// case is logged once. One AudioSystem at a time (a second one is silent). Everything here is
// called on the main thread; the device's callback mixes, and both sides share the mixer only
// with the device locked. When nothing sounds the device is paused, so no silence is mixed.
#include <SDL_audio.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/PcmBuffer.h"

namespace engine {

struct AudioOptions {
    std::string driver;                    // empty: SDL's choice (SDL_AUDIODRIVER, or the platform's)
    std::string fallbackDriver = "dummy";  // tried when the first one fails
    int frequency = 44100;
    int effectChannels = 32;  // one-shots that can sound at once
    int musicChannels = 2;    // music sources that can exist at once
};

class AudioSystem {
public:
    explicit AudioSystem(const AudioOptions& options = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool IsSilent() const { return !device_; }
    // The audio driver in use ("pulseaudio", "dummy", …); empty when silent.
    const std::string& DriverName() const { return driverName_; }
    // False while the device is paused: no effect plays and the music is stopped or muted.
    bool IsMixing() const;

    // Never null: a clip that cannot be made (or any clip while silent) is
    // silent. A bad WAV is logged.
    std::shared_ptr<AudioClip> CreateClip(const PcmBuffer& pcm);
    std::shared_ptr<AudioClip> LoadWav(std::span<const uint8_t> bytes);
    // Music: a clip that reads the WAV bytes where they lie as it plays, resampled to the
    // device's rate on the way, instead of copying them. One streamed clip sounds at a time.
    std::shared_ptr<AudioClip> StreamWav(std::shared_ptr<const std::vector<uint8_t>> wav);

    // Sources must not outlive the system.
    std::unique_ptr<MusicSource> CreateMusicSource();
    std::unique_ptr<EffectSource> CreateEffectSource();

private:
    friend class EffectSource;
    friend class MusicSource;
    static void SDLCALL Fill(void* system, Uint8* stream, int length);
    bool Open(const std::string& driver, std::string& error);
    std::shared_ptr<AudioClip> Read(std::shared_ptr<const std::vector<uint8_t>> wav, bool streamed);
    void ReleaseMusicChannel(int channel) { musicChannelsInUse_[size_t(channel)] = false; }
    // The music source whose streamed clip plays, or last played.
    MusicSource* streamOwner_ = nullptr;
    // What the sources do to their voices (music channels come first), with the device locked.
    void StartVoice(int voice, const AudioClip& clip, float volume, bool loop);
    void HaltVoice(int voice);
    void SetVoiceVolume(int voice, float volume);
    bool IsVoicePlaying(int voice) const;
    // Plays on a free effect channel, or in place of the oldest effect.
    void PlayEffect(int owner, const AudioClip& clip, float volume);
    void StopEffects(int owner);
    int PlayingEffects(int owner) const;
    // Runs the device while the mixer has something to do; called with the device locked.
    void PauseWhenIdle();

    AudioOptions options_;
    SDL_AudioDeviceID device_ = 0;
    bool owner_ = false;  // this is the one system of the process
    std::string driverName_;
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<bool> musicChannelsInUse_;
    int nextEffectOwner_ = 1;
    std::vector<int> effectOwners_;  // by effect channel: the source that last played there
};

}  // namespace engine
