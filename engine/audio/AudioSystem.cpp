#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;
constexpr int EFFECT_GROUP = 1;

std::atomic<bool> systemExists = false;

// ALSA prints its own lines to standard error while SDL probes for a device (eight on a machine
// without a sound card); the one line that matters is ours, logged once the outcome is known.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        if (sink >= 0) close(sink);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

AudioSystem::AudioSystem(const AudioOptions& options) : options_(options) {
    if (systemExists.exchange(true)) {
        Log::Error("A second audio system was made; it stays silent");
        return;
    }
    owner_ = true;
    options_.effectChannels = std::max(options_.effectChannels, 1);
    options_.musicChannels = std::max(options_.musicChannels, 0);
    std::string error, fallbackError;
    if (Open(options_.driver, error)) {
        Log::Info("Audio on the " + driverName_ + " driver");
    } else if (!options_.fallbackDriver.empty() && Open(options_.fallbackDriver, fallbackError)) {
        Log::Info("No sound device (" + error + "); audio runs on the " + driverName_ + " driver");
    } else {
        Log::Error("No sound (" + error + (fallbackError.empty() ? "" : "; " + fallbackError) +
                   "); the game runs silently");
        return;
    }
    Mix_AllocateChannels(options_.musicChannels + options_.effectChannels);
    Mix_ReserveChannels(options_.musicChannels);
    Mix_GroupChannels(options_.musicChannels, options_.musicChannels + options_.effectChannels - 1, EFFECT_GROUP);
    musicChannelsInUse_.assign(size_t(options_.musicChannels), false);
    effectOwners_.assign(size_t(options_.effectChannels), 0);
}

AudioSystem::~AudioSystem() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (owner_) systemExists = false;
}

bool AudioSystem::Open(const std::string& driver, std::string& error) {
    // The named driver wins over SDL_AUDIODRIVER for this one attempt.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    std::optional<QuietStandardError> quiet(std::in_place);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    const std::string label = driver.empty() ? "default driver" : driver;
    if (!started) {
        error = label + ": " + SDL_GetError();
        return false;
    }
    const bool mixerOpen = Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_FRAMES) == 0;
    quiet.reset();
    if (!mixerOpen) {
        error = label + ": " + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driverName_ = name ? name : label;
    open_ = true;
    return true;
}

std::shared_ptr<AudioClip> AudioSystem::Decode(std::span<const uint8_t> wav, const char* what) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) {
        Log::Error(std::string("Sound ") + what + " could not be decoded: " + Mix_GetError());
        return std::shared_ptr<AudioClip>(new AudioClip(nullptr, 0));
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    const float seconds = frameBytes > 0 && frequency > 0 ? float(chunk->alen) / frameBytes / frequency : 0;
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, seconds));
}

std::shared_ptr<AudioClip> AudioSystem::CreateClip(const PcmBuffer& pcm) {
    if (!open_ || pcm.samples.empty() || pcm.channels < 1 || pcm.sampleRate < 1) {
        return std::shared_ptr<AudioClip>(new AudioClip(nullptr, pcm.Seconds()));
    }
    const std::vector<uint8_t> wav = pcm.EncodeWav();
    return Decode(wav, "samples");
}

std::shared_ptr<AudioClip> AudioSystem::LoadWav(std::span<const uint8_t> bytes) {
    if (!open_) return std::shared_ptr<AudioClip>(new AudioClip(nullptr, 0));
    return Decode(bytes, "file");
}

std::shared_ptr<AudioClip> AudioSystem::StreamWav(std::shared_ptr<const std::vector<uint8_t>> wav) {
    if (!open_ || !wav || wav->empty()) return std::shared_ptr<AudioClip>(new AudioClip(nullptr, 0));
    Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(wav->data(), int(wav->size())), MUS_WAV, 1);
    if (!music) {
        Log::Error(std::string("Music could not be read: ") + Mix_GetError());
        return std::shared_ptr<AudioClip>(new AudioClip(nullptr, 0));
    }
    const float seconds = float(std::max(Mix_MusicDuration(music), 0.0));
    return std::shared_ptr<AudioClip>(new AudioClip(music, std::move(wav), seconds));
}

std::unique_ptr<MusicSource> AudioSystem::CreateMusicSource() {
    int channel = -1;
    if (open_) {
        auto free = std::find(musicChannelsInUse_.begin(), musicChannelsInUse_.end(), false);
        if (free == musicChannelsInUse_.end()) {
            Log::Error("Every music channel is taken; this music source stays silent");
        } else {
            *free = true;
            channel = int(free - musicChannelsInUse_.begin());
        }
    }
    return std::unique_ptr<MusicSource>(new MusicSource(this, channel));
}

std::unique_ptr<EffectSource> AudioSystem::CreateEffectSource() {
    return std::unique_ptr<EffectSource>(new EffectSource(open_ ? this : nullptr, nextEffectOwner_++));
}

void AudioSystem::PlayEffect(int owner, const AudioClip& clip, float volume) {
    if (!open_ || !clip.Chunk()) return;
    const int first = options_.musicChannels;
    int channel = -1;
    for (int i = 0; i < options_.effectChannels && channel < 0; ++i) {
        if (!Mix_Playing(first + i)) channel = first + i;
    }
    if (channel < 0) channel = Mix_GroupOldest(EFFECT_GROUP);
    if (channel < first) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(channel, clip.Chunk(), 0) == channel) effectOwners_[size_t(channel - first)] = owner;
}

void AudioSystem::StopEffects(int owner) {
    for (size_t i = 0; i < effectOwners_.size(); ++i) {
        if (effectOwners_[i] != owner) continue;
        Mix_HaltChannel(options_.musicChannels + int(i));
        effectOwners_[i] = 0;
    }
}

int AudioSystem::PlayingEffects(int owner) const {
    int playing = 0;
    for (size_t i = 0; i < effectOwners_.size(); ++i) {
        playing += effectOwners_[i] == owner && Mix_Playing(options_.musicChannels + int(i));
    }
    return playing;
}

}  // namespace engine
