#pragma once
// A music loop rendered a few notes at a time, so the work can be spread over frames: every
// note of every track through its instrument, the tails of the last notes wrapped round to the
// start so the loop has no seam, and once the last note is in, the whole brought to the
// music's loudness. Rendering in steps gives the very samples of rendering at once.
#include <cstddef>

#include "engine/audio/PcmBuffer.h"
#include "game/audio/MusicScore.h"

namespace game {

class MusicRendering {
public:
    MusicRendering(MusicScore score, int sampleRate);

    // Renders notes until about `sampleBudget` voice samples are made (at least one note);
    // true once every note is in. A budget of 0 renders everything.
    bool Advance(size_t sampleBudget);
    bool Done() const { return track_ >= score_.tracks.size(); }
    // The finished loop at the music's loudness; renders whatever is left first.
    engine::PcmBuffer Finish();

private:
    MusicScore score_;
    engine::PcmBuffer pcm_;
    float secondsPerBeat_ = 0;
    size_t track_ = 0;
    size_t note_ = 0;
    uint32_t seed_ = 1;
};

}  // namespace game
