#pragma once
// The state of one tween or sequence. The TweenManager owns it; handles see it
// weakly. Playback is driven by the time since the tween started (Render), so
// delays, loops and tweens nested in sequences all take the same path.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };
// How a tween ended, once: completed (its completion ran) or killed (it did not).
enum class TweenState { Playing, Completed, Killed };

struct TweenData {
    using Applier = std::function<void(float easedProgress)>;
    // Reads the start value when the tween begins and returns what sets the value.
    using Starter = std::function<Applier()>;

    struct Item {
        double start = 0;
        std::shared_ptr<TweenData> tween;  // or else a callback
        std::function<void()> callback;
        bool done = false;  // in the sequence's current loop
    };

    GameObject* owner = nullptr;
    const void* key = nullptr;
    float duration = 0;  // one loop; a sequence's is the length of its timeline
    float delay = 0;
    Ease ease = Ease::OutQuad;  // single tweens only
    int loops = 1;              // -1: endless
    LoopType loopType = LoopType::Restart;  // sequences always restart
    std::function<void()> onComplete;
    std::shared_ptr<TweenState> state = std::make_shared<TweenState>(TweenState::Playing);

    Starter starter;  // single tweens
    Applier apply;
    bool isSequence = false;
    std::vector<Item> items;
    double lastStart = 0;  // where Join puts the next item

    double elapsed = 0;  // top-level tweens: game seconds since added
    bool begun = false;
    bool nested = false;  // owned by a sequence, no longer advanced by the manager
    int loop = 0;         // sequences: the loop being played

    bool Playing() const { return *state == TweenState::Playing; }
    int EffectiveLoops() const;
    // Delay plus every loop; infinity when endless.
    double Span() const;
    // Shows the tween as it is `time` seconds after it started (0..Span()).
    void Render(double time);
    // Back to the start value (sequence children when their sequence restarts).
    void Rewind();
    void MarkKilled();
    bool Contains(const TweenData* other) const;
    bool Involves(const void* target) const;
    bool InvolvesOwner(const GameObject* object) const;

private:
    void RenderValue(double play);
    void RenderTimeline(double play);
    void PlayTimelineTo(double position);
    void RewindItems();
};

}  // namespace engine
