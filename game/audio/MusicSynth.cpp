/*
 * Renders a whole score at once through a temporary MusicRendering.
 */
#include "game/audio/MusicSynth.h"

#include "game/audio/MusicRendering.h"

namespace game {

engine::PcmBuffer MusicSynth::Render(const MusicScore& score, int sampleRate) {
    return MusicRendering(score, sampleRate).Finish();
}

}  // namespace game
