#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

// The mixer stops any channel still playing the chunk before freeing it.
AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

}  // namespace engine
