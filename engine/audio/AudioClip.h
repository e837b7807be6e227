#pragma once
// A sound made by AudioSystem: 16-bit samples at the clip's own rate, mixed on any voice. An
// effect's samples are its own; a streamed clip (music) reads the WAV bytes it was made from
// where they lie, so a long loop costs its bytes once. Without a sound device a clip is silent
// (IsPlayable false) and every source simply skips it. A clip may outlive the system.
#include "engine/audio/ClipSamples.h"

namespace engine {

class AudioClip {
public:
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    float Seconds() const { return seconds_; }
    bool IsPlayable() const { return !samples_.IsEmpty(); }
    bool IsStreamed() const { return streamed_; }
    const ClipSamples& Samples() const { return samples_; }

private:
    friend class AudioSystem;
    explicit AudioClip(float seconds) : seconds_(seconds) {}
    AudioClip(ClipSamples samples, bool streamed)
        : samples_(std::move(samples)), seconds_(samples_.Seconds()), streamed_(streamed) {}

    ClipSamples samples_;
    float seconds_;
    bool streamed_ = false;
};

}  // namespace engine
