#pragma once
// A sound made for the mixer by AudioSystem: either decoded whole (an effect: a chunk the
// mixer plays on any channel) or streamed (music: WAV bytes in memory that the mixer reads
// and converts as it plays, so a long loop costs a quarter of its decoded size). Without a
// sound device a clip is silent (IsPlayable false) and every source simply skips it.
#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    float Seconds() const { return seconds_; }
    bool IsPlayable() const { return chunk_ != nullptr || music_ != nullptr; }
    bool IsStreamed() const { return music_ != nullptr; }
    Mix_Chunk* Chunk() const { return chunk_; }
    Mix_Music* Music() const { return music_; }

private:
    friend class AudioSystem;
    AudioClip(Mix_Chunk* chunk, float seconds) : chunk_(chunk), seconds_(seconds) {}
    AudioClip(Mix_Music* music, std::shared_ptr<const std::vector<uint8_t>> wav, float seconds)
        : music_(music), wav_(std::move(wav)), seconds_(seconds) {}

    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> wav_;  // what the stream reads, kept while it exists
    float seconds_;
};

}  // namespace engine
