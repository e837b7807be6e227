#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

// The mixer stops any channel still playing the chunk, or the stream, before freeing it.
AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

}  // namespace engine
