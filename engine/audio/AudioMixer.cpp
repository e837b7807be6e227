/*
 * Holds a fixed set of voices and adds the playing ones into blocks of 32-bit sums, which are then
 * clipped to 16 bits. Start sets a voice's clip, speed and volume, and MixVoice moves its position
 * on until the clip ends or wraps round. Positions and volumes are integers in fixed point. There
 * is no locking here, so a caller with several threads must keep the other methods apart from Mix.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t BLOCK_FRAMES = 256;  // mixed at a time on the stack

}  // namespace

// A rate of at least 1 keeps the division in Start from dividing by zero.
AudioMixer::AudioMixer(int voices, int outputRate) : outputRate_(std::max(outputRate, 1)), voices_(size_t(std::max(voices, 0))) {}

void AudioMixer::Start(int voice, const ClipSamples& clip, float volume, bool loop) {
    Voice& v = voices_[size_t(voice)];
    v.clip = clip;
    v.position = 0;
    // Clip frames to advance per output frame, in 32.32 fixed point: a 22050 Hz clip on a 44100 Hz
    // output gets 2^31, half a frame.
    v.step = (uint64_t(clip.sampleRate) << 32) / uint64_t(outputRate_);
    v.loop = loop;
    v.playing = !clip.IsEmpty();
    v.started = ++starts_;
    SetVolume(voice, volume);
}

void AudioMixer::Halt(int voice) {
    Voice& v = voices_[size_t(voice)];
    v.playing = false;
    v.clip = {};
}

void AudioMixer::SetVolume(int voice, float volume) {
    // Volume 0.5 becomes 16384, which the shift by 15 in MixVoice divides out again.
    voices_[size_t(voice)].volume = int(std::lround(std::clamp(volume, 0.0f, 1.0f) * UNITY));
}

bool AudioMixer::IsPlaying(int voice) const { return voices_[size_t(voice)].playing; }

int AudioMixer::FreeOrOldest(int first, int count) const {
    int oldest = first;
    for (int i = first; i < first + count; ++i) {
        if (!voices_[size_t(i)].playing) return i;
        if (voices_[size_t(i)].started < voices_[size_t(oldest)].started) oldest = i;
    }
    return oldest;
}

bool AudioMixer::NeedsMixing() const {
    // A one-shot runs on to its end even when inaudible; an inaudible loop would never end.
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return v.playing && (v.volume > 0 || !v.loop); });
}

void AudioMixer::Mix(std::span<int16_t> stereo) {
    int32_t sum[BLOCK_FRAMES * 2];
    for (size_t done = 0; done < stereo.size() / 2;) {
        const size_t frames = std::min(BLOCK_FRAMES, stereo.size() / 2 - done);
        std::fill(sum, sum + frames * 2, 0);
        for (Voice& voice : voices_) {
            if (voice.playing) MixVoice(voice, sum, frames);
        }
        // Clipping waits until the voices are summed: 30000 + 10000 gives 32767, while 30000 +
        // 10000 - 20000 keeps its true 20000.
        for (size_t i = 0; i < frames * 2; ++i) stereo[done * 2 + i] = int16_t(std::clamp(sum[i], -32768, 32767));
        done += frames;
    }
}

void AudioMixer::MixVoice(Voice& voice, int32_t* sum, size_t frames) {
    const ClipSamples& clip = voice.clip;
    const uint64_t end = uint64_t(clip.frames) << 32;
    const bool stereo = clip.channels > 1;
    for (size_t i = 0; i < frames; ++i) {
        if (voice.position >= end) {
            if (!voice.loop) {
                voice.playing = false;
                return;
            }
            voice.position -= end;  // the fraction carries over: no gap at the seam
        }
        const size_t frame = size_t(voice.position >> 32);
        const int64_t fraction = int64_t(voice.position & 0xFFFFFFFFu);
        // The loop's last frame leads into its first; a one-shot's last frame is held.
        const size_t next = frame + 1 < clip.frames ? frame + 1 : voice.loop ? 0 : frame;
        const auto at = [&](int channel) {
            const int32_t from = clip.At(frame, channel), to = clip.At(next, channel);
            // Halfway between samples 1000 and 2000 this gives 1500, and at volume 16384 it gives
            // 750. The product needs 64 bits, as a 17-bit difference meets a 32-bit fraction.
            return ((from + int32_t((int64_t(to - from) * fraction) >> 32)) * voice.volume) >> 15;
        };
        const int32_t left = at(0);
        sum[i * 2] += left;
        // A mono clip sounds equally on both sides.
        sum[i * 2 + 1] += stereo ? at(1) : left;
        voice.position += voice.step;
    }
}

}  // namespace engine
