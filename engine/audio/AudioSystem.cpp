/*
 * Opens the sound device, makes clips and sources, and drives an AudioMixer from SDL's audio
 * callback. The constructor tries the wanted driver and then the fallback; if neither opens,
 * device_ stays empty and clips and sources are still handed out, but silent. The mixer's voices
 * are numbered with music first and effects after. Methods that touch the mixer take the device
 * lock, because Fill runs on SDL's audio thread. After a change they call PauseWhenIdle, so the
 * device runs only while there is something to mix.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;

// Set while a system exists, so that a second one can tell it must stay silent.
std::atomic<bool> systemExists = false;

// ALSA prints its own lines to standard error while SDL probes for a device (eight on a machine
// without a sound card); the one line that matters is ours, logged once the outcome is known.
class QuietStandardError {
public:
    QuietStandardError() {
        // Lines already buffered go out to the real standard error before it is redirected.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only if the original was saved, since otherwise it could not be put back. The
        // sink can be closed afterwards because dup2 made its own descriptor.
        if (saved_ >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        if (sink >= 0) close(sink);
    }
    ~QuietStandardError() {
        // Anything still buffered goes to the sink; flushed after the dup2 below, it would show up
        // after all.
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

// The callback mixes with the device locked; the main thread holds this lock while it touches
// the mixer.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

AudioSystem::AudioSystem(const AudioOptions& options) : options_(options) {
    // exchange sets the flag and reads its old value in one step, so two systems cannot both find
    // it free. The one that loses leaves before owner_ is set, and its destructor then does not
    // clear the flag for the first.
    if (systemExists.exchange(true)) {
        Log::Error("A second audio system was made; it stays silent");
        return;
    }
    owner_ = true;
    // PlayEffect needs at least one effect voice to choose: with none, FreeOrOldest would return
    // an index past the last voice.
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
    // One entry per music voice, true once a source has taken it.
    musicChannelsInUse_.assign(size_t(options_.musicChannels), false);
    // One entry per effect voice, holding the number of the source that last played on it; 0 means
    // none.
    effectOwners_.assign(size_t(options_.effectChannels), 0);
}

AudioSystem::~AudioSystem() {
    if (device_) {
        SDL_CloseAudioDevice(device_);  // the callback has returned for good once this does
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (owner_) systemExists = false;
}

// Starts SDL audio with the given driver, or SDL's own choice when the name is empty, and opens a
// paused device. A failure fills error and shuts the subsystem down again if it had started, so
// the constructor can call this a second time with the fallback.
bool AudioSystem::Open(const std::string& driver, std::string& error) {
    // The named driver wins over SDL_AUDIODRIVER for this one attempt.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    // Held in an optional so that standard error can come back as soon as the device has been
    // tried; the early return below restores it through the destructor.
    std::optional<QuietStandardError> quiet(std::in_place);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    const std::string label = driver.empty() ? "default driver" : driver;
    if (!started) {
        error = label + ": " + SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{}, obtained{};
    wanted.freq = options_.frequency;
    wanted.format = AUDIO_S16SYS;
    // Only the frequency may differ from what is asked here, so Fill can count on 16-bit stereo.
    wanted.channels = OUTPUT_CHANNELS;
    wanted.samples = CHUNK_FRAMES;
    wanted.callback = &AudioSystem::Fill;
    wanted.userdata = this;
    // The mixer resamples every clip anyway, so it takes the device's own rate.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    quiet.reset();
    if (!device) {
        error = label + ": " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Made before device_ is set and before anything unpauses the device, so the callback finds a
    // mixer when it first runs. The rate is the one obtained, which can differ from
    // options_.frequency.
    mixer_ = std::make_unique<AudioMixer>(options_.musicChannels + options_.effectChannels, obtained.freq);
    const char* name = SDL_GetCurrentAudioDriver();
    driverName_ = name ? name : label;
    device_ = device;  // opened paused: nothing sounds yet
    return true;
}

void SDLCALL AudioSystem::Fill(void* system, Uint8* stream, int length) {
    auto& self = *static_cast<AudioSystem*>(system);
    // SDL gives the length in bytes: 1024 stereo frames are 4096 bytes, or 2048 samples.
    self.mixer_->Mix({reinterpret_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t)});
    // SDL's device lock is recursive and held here, so the device may pause itself.
    if (!self.mixer_->NeedsMixing()) SDL_PauseAudioDevice(self.device_, 1);
}

bool AudioSystem::IsMixing() const { return device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING; }

// Call with the device locked, after the change to the mixer. It also wakes the device: Fill
// pauses it when the last effect ends, and the next Start has to set it going again.
void AudioSystem::PauseWhenIdle() { SDL_PauseAudioDevice(device_, mixer_->NeedsMixing() ? 0 : 1); }

std::shared_ptr<AudioClip> AudioSystem::CreateClip(const PcmBuffer& pcm) {
    // Without a device or usable samples the clip keeps its length but cannot be played.
    if (!device_ || pcm.samples.empty() || pcm.sampleRate < 1) {
        return std::shared_ptr<AudioClip>(new AudioClip(pcm.Seconds()));
    }
    if (pcm.channels != 1 && pcm.channels != 2) {
        Log::Error("Sound samples with " + std::to_string(pcm.channels) + " channels could not be played (only mono and stereo)");
        return std::shared_ptr<AudioClip>(new AudioClip(pcm.Seconds()));
    }
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    bytes->reserve(pcm.samples.size() * 2);
    for (const float s : pcm.samples) {
        // Clamping first keeps the result within 16 bits. A sample of 0.5 becomes 16384, or
        // 0x4000, stored low byte first as 0x00, 0x40.
        const auto value = uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
        bytes->push_back(uint8_t(value));
        bytes->push_back(uint8_t(value >> 8));
    }
    ClipSamples samples{.bytes = std::move(bytes), .frames = pcm.Frames(), .channels = pcm.channels, .sampleRate = pcm.sampleRate};
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(samples), false));
}

// A WAV that cannot be read gives a silent clip of zero seconds and a log line, so the caller gets
// a clip either way.
std::shared_ptr<AudioClip> AudioSystem::Read(std::shared_ptr<const std::vector<uint8_t>> wav, bool streamed) {
    std::string error;
    std::optional<ClipSamples> samples = WavFile::Read(std::move(wav), error);
    if (!samples) {
        Log::Error(std::string(streamed ? "Music could not be read: " : "Sound file could not be decoded: ") + error);
        return std::shared_ptr<AudioClip>(new AudioClip(0));
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(*samples), streamed));
}

std::shared_ptr<AudioClip> AudioSystem::LoadWav(std::span<const uint8_t> bytes) {
    if (!device_) return std::shared_ptr<AudioClip>(new AudioClip(0));
    // The caller's bytes are copied, so they need not outlive this call.
    return Read(std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end()), false);
}

std::shared_ptr<AudioClip> AudioSystem::StreamWav(std::shared_ptr<const std::vector<uint8_t>> wav) {
    if (!device_ || !wav || wav->empty()) return std::shared_ptr<AudioClip>(new AudioClip(0));
    // The buffer is shared and not copied; streamed marks the clip and picks the wording of an
    // error.
    return Read(std::move(wav), true);
}

std::unique_ptr<MusicSource> AudioSystem::CreateMusicSource() {
    // Stays -1 when there is no device or no free channel; the source is made all the same.
    int channel = -1;
    if (device_) {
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
    // Each source gets a number of its own, by which its effects are found again in effectOwners_.
    return std::unique_ptr<EffectSource>(new EffectSource(device_ ? this : nullptr, nextEffectOwner_++));
}

// Needs an open device, as mixer_ exists only after Open has succeeded.
void AudioSystem::StartVoice(int voice, const AudioClip& clip, float volume, bool loop) {
    DeviceLock lock(device_);
    mixer_->Start(voice, clip.Samples(), volume, loop);
    PauseWhenIdle();
}

void AudioSystem::HaltVoice(int voice) {
    DeviceLock lock(device_);
    mixer_->Halt(voice);
    PauseWhenIdle();
}

void AudioSystem::SetVoiceVolume(int voice, float volume) {
    DeviceLock lock(device_);
    mixer_->SetVolume(voice, volume);
    // Volume alone can stop or wake the device: a loop turned down to 0 needs no mixing until it
    // is turned up again.
    PauseWhenIdle();
}

bool AudioSystem::IsVoicePlaying(int voice) const {
    DeviceLock lock(device_);
    return mixer_->IsPlaying(voice);
}

void AudioSystem::PlayEffect(int owner, const AudioClip& clip, float volume) {
    if (!device_ || !clip.IsPlayable()) return;
    const int first = options_.musicChannels;
    // Held from the choice of a voice to its start, so the callback cannot change which voices are
    // playing in between.
    DeviceLock lock(device_);
    // When the effect voices are all busy, the one started longest ago is cut off for the new
    // sound.
    const int voice = mixer_->FreeOrOldest(first, options_.effectChannels);
    mixer_->Start(voice, clip.Samples(), volume, false);
    // With 2 music channels, voice 5 is entry 3. Overwriting the entry also takes a cut-off voice
    // away from its former owner, whose StopEffects then leaves the new sound alone.
    effectOwners_[size_t(voice - first)] = owner;
    PauseWhenIdle();
}

void AudioSystem::StopEffects(int owner) {
    DeviceLock lock(device_);
    for (size_t i = 0; i < effectOwners_.size(); ++i) {
        if (effectOwners_[i] != owner) continue;
        // An entry keeps its owner after the sound has ended, so this may halt a finished voice;
        // that does no more than let go of its clip.
        mixer_->Halt(options_.musicChannels + int(i));
        effectOwners_[i] = 0;
    }
    PauseWhenIdle();
}

int AudioSystem::PlayingEffects(int owner) const {
    DeviceLock lock(device_);
    int playing = 0;
    for (size_t i = 0; i < effectOwners_.size(); ++i) {
        // The owner alone is not enough, since finished effects keep their entry until the voice
        // is reused or stopped.
        playing += effectOwners_[i] == owner && mixer_->IsPlaying(options_.musicChannels + int(i));
    }
    return playing;
}

}  // namespace engine
