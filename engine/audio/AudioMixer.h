#pragma once
// Mixes voices into the sound device's 16-bit stereo frames: each voice plays one clip from its
// start, at a volume, once or looped, resampled from the clip's rate to the output's by linear
// interpolation (enough for the game's synthesised sounds, which have little above a few kHz).
// Voices are summed and clipped. It knows nothing of the device: AudioSystem calls it with the
// device locked, and tests call Mix on a buffer of their own.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/ClipSamples.h"

namespace engine {

class AudioMixer {
public:
    AudioMixer(int voices, int outputRate);

    void Start(int voice, const ClipSamples& clip, float volume, bool loop);
    void Halt(int voice);
    void SetVolume(int voice, float volume);  // 0..1
    bool IsPlaying(int voice) const;
    // A voice in [first, first + count) that is not playing, or else the one started longest ago.
    int FreeOrOldest(int first, int count) const;
    // False when mixing would only make silence: no effect is playing and no music can be heard.
    bool NeedsMixing() const;
    // Overwrites interleaved stereo frames with the playing voices, and moves them on.
    void Mix(std::span<int16_t> stereo);

private:
    static constexpr int UNITY = 1 << 15;  // a volume of 1
    struct Voice {
        ClipSamples clip;  // kept when a voice ends while mixing, so no clip is freed there
        uint64_t position = 0;  // in clip frames, 32.32 fixed point
        uint64_t step = 0;
        int volume = UNITY;
        bool loop = false;
        bool playing = false;
        uint64_t started = 0;  // order of starting, to find the oldest
    };
    void MixVoice(Voice& voice, int32_t* sum, size_t frames);

    int outputRate_;
    std::vector<Voice> voices_;
    uint64_t starts_ = 0;
};

}  // namespace engine
