#pragma once
// A handle to a tween made by the TweenManager. It never dangles: once the
// tween has ended (completed, killed, or gone with its object) the setters do
// nothing and IsActive() is false. Setters chain:
//   tweens.Move(transform, target, 0.25f).SetEase(Ease::InQuad).OnComplete([this] { Strike(); });
#include <functional>
#include <memory>

#include "engine/tween/TweenData.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenData>& data) : data_(data), state_(data->state) {}

    bool IsActive() const { return state_ && *state_ == TweenState::Playing; }
    // Playing, Completed or Killed; an empty handle reads Killed.
    TweenState State() const { return state_ ? *state_ : TweenState::Killed; }

    Tween& SetEase(Ease ease);
    // Seconds before the tween begins; its start value is read when it begins.
    Tween& SetDelay(float seconds);
    // count plays in all (-1: endless); Yoyo plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs once, when the tween completes; never when it is killed. Inside a
    // sequence it runs each time the sequence's loop passes the tween's end.
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is, without its completion.
    void Kill();

protected:
    friend class Sequence;
    // The tween while it plays, else null.
    std::shared_ptr<TweenData> Live() const;

private:
    std::weak_ptr<TweenData> data_;
    std::shared_ptr<const TweenState> state_;
};

}  // namespace engine
