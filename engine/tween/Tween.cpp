#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<TweenData> Tween::Live() const {
    auto data = data_.lock();
    return data && data->Playing() ? data : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto data = Live()) data->ease = ease;
    return *this;
}

namespace {

// A sequence lays out its timeline when a tween joins it, so the tween's length is fixed from then on.
bool TimingFixed(const TweenData& data) {
    if (!data.nested && !data.begun) return false;
    Log::Error("a tween's delay and loops must be set before it starts or joins a sequence");
    return true;
}

}  // namespace

Tween& Tween::SetDelay(float seconds) {
    if (auto data = Live(); data && !TimingFixed(*data)) data->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto data = Live(); data && !TimingFixed(*data)) {
        data->loops = count < 0 ? -1 : count;
        data->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto data = Live()) data->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (auto data = Live()) data->MarkKilled();
}

}  // namespace engine
