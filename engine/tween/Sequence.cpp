/*
 * Builds a sequence's timeline by appending items and growing its duration, all before playback
 * begins. Tweens go through Place and callbacks through InsertCallback; both record lastStart for
 * a later Join. Calls on an ended or empty handle change nothing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<TweenData> Sequence::Open() const {
    auto sequence = Live();
    if (sequence && sequence->begun) {
        Log::Error("a sequence cannot change once it has started");
        return nullptr;
    }
    return sequence;
}

void Sequence::Place(double start, const Tween& tween) {
    auto sequence = Open();
    auto child = tween.Live();
    if (!sequence || !child) return;
    // Contains stops a sequence from being placed inside itself, directly or through a nested one.
    // An endless child has no end from which a later Append could start.
    if (child->nested || child->begun || child->Contains(sequence.get()) ||
        std::isinf(child->Span())) {
        Log::Error("a sequence takes only fresh, finite tweens that are in no other sequence");
        return;
    }
    // From here the sequence plays the child, and the manager drops it from its own list.
    child->nested = true;
    sequence->items.push_back({start, child, nullptr});
    sequence->lastStart = start;
    // The maximum matters for overlaps: a 1 s tween inserted at 0.5 leaves a 3 s timeline at 3 s.
    sequence->duration = std::max(sequence->duration, static_cast<float>(start + child->Span()));
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto sequence = Live()) Place(sequence->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto sequence = Live()) Place(sequence->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    Place(std::max(time, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = Open()) {
        sequence->lastStart = sequence->duration;
        sequence->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = Live()) InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    auto sequence = Open();
    if (!sequence || !callback) return *this;
    const double start = std::max(time, 0.0f);
    sequence->items.push_back({start, nullptr, std::move(callback)});
    sequence->lastStart = start;
    sequence->duration = std::max(sequence->duration, static_cast<float>(start));
    return *this;
}

}  // namespace engine
