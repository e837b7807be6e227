#pragma once
// A handle to a timeline of tweens, intervals and callbacks that plays as one
// tween (TweenManager::CreateSequence). Items are laid out when added, before
// the sequence starts: Append puts an item after everything so far, Join at
// the start of the last item, Insert at a time. A tween added to a sequence is
// played by it from then on, and killing a target's tweens kills every
// sequence that holds one of them. Sequence loops always restart.
//   tweens.CreateSequence(&toast)
//       .Append(tweens.To<float>(...))
//       .AppendInterval(1.5f)
//       .AppendCallback([&] { toast.SetActive(false); });
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    // The sequence while items may still be added, else null (logged).
    std::shared_ptr<TweenData> Open() const;
    void Place(double start, const Tween& tween);
};

}  // namespace engine
