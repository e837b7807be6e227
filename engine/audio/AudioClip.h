#pragma once
// A sound decoded for the mixer, made by AudioSystem. Without a sound device
// a clip is silent (IsPlayable false) and every source simply skips it.
#include <memory>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    float Seconds() const { return seconds_; }
    bool IsPlayable() const { return chunk_ != nullptr; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    friend class AudioSystem;
    AudioClip(Mix_Chunk* chunk, float seconds) : chunk_(chunk), seconds_(seconds) {}

    Mix_Chunk* chunk_;
    float seconds_;
};

}  // namespace engine
