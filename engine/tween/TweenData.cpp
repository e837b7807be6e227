/*
 * Turns a time since the start into values and callbacks. Render waits out the delay, begins the
 * tween once, then goes to RenderValue for a single tween or RenderTimeline for a sequence, which
 * calls Render on its children with their local times. User callbacks run in the middle of this
 * and may kill the sequence, so Playing is checked again after them.
 */
#include "engine/tween/TweenData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

int TweenData::EffectiveLoops() const {
    // Endless loops of nothing would never advance.
    if (loops < 0) return duration > 0 ? -1 : 1;
    return std::max(loops, 1);
}

// Half a second of delay and three loops of 2 s give 0.5 + 2 * 3 = 6.5.
double TweenData::Span() const {
    const int count = EffectiveLoops();
    if (count < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * count;
}

void TweenData::Render(double time) {
    if (!Playing() || time < delay) return;
    if (!begun) {
        begun = true;
        // The starter runs once and is released; the applier it returns keeps the start value for
        // every later loop and rewind.
        if (starter) apply = std::exchange(starter, nullptr)();
    }
    const double play = time - delay;
    if (isSequence) {
        RenderTimeline(play);
    } else {
        RenderValue(play);
    }
}

void TweenData::RenderValue(double play) {
    if (!apply) return;
    const int count = EffectiveLoops();
    long index = count - 1;
    double fraction = 1;
    if (duration > 0) {
        index = static_cast<long>(std::floor(play / duration));
        fraction = (play - static_cast<double>(index) * duration) / duration;
        // With three loops of 2 s, play = 5 gives index 2 and fraction 0.5. At play = 6 the index
        // would be 3, so it is held at the last loop's end.
        if (count >= 0 && index >= count) {
            index = count - 1;
            fraction = 1;
        }
    }
    const bool backward = loopType == LoopType::Yoyo && index % 2 == 1;
    const float t = static_cast<float>(backward ? 1 - fraction : fraction);
    apply(ApplyEase(ease, t));
}

void TweenData::RenderTimeline(double play) {
    const int count = EffectiveLoops();
    long index = count - 1;
    double position = duration;
    if (duration > 0) {
        index = static_cast<long>(std::floor(play / duration));
        position = play - static_cast<double>(index) * duration;
        if (count >= 0 && index >= count) {
            index = count - 1;
            position = duration;
        }
    }
    // Finish the loop being played, then start the next one from its beginning.
    while (loop < index) {
        // Playing each loop to its end lets a long frame that skips whole loops still run their
        // remaining callbacks.
        PlayTimelineTo(duration);
        if (!Playing()) return;
        RewindItems();
        ++loop;
    }
    PlayTimelineTo(position);
}

void TweenData::PlayTimelineTo(double position) {
    // Callbacks may kill this sequence; stop as soon as they do.
    for (size_t i = 0; i < items.size() && Playing(); ++i) {
        Item& item = items[i];
        if (position < item.start) continue;
        if (!item.tween) {
            if (!item.done) {
                item.done = true;
                // The call goes through a copy, so the function being run outlives any change the
                // callback makes to the items.
                const auto callback = item.callback;
                callback();
            }
            continue;
        }
        TweenData& child = *item.tween;
        const double span = child.Span();
        const double local = std::min(position - item.start, span);
        child.Render(local);
        // Rendering the child may itself have killed this sequence, in which case the child's
        // completion must not run.
        if (!item.done && local >= span && Playing()) {
            item.done = true;
            if (child.onComplete) {
                // Copied because a callback that kills the sequence clears child.onComplete while
                // it is running.
                const auto callback = child.onComplete;
                callback();
            }
        }
    }
}

void TweenData::Rewind() {
    if (!begun || !Playing()) return;
    if (isSequence) {
        RewindItems();
        loop = 0;
    } else if (apply) {
        apply(ApplyEase(ease, 0));
    }
}

void TweenData::RewindItems() {
    // Goes backwards so that when several items drive the same value, the earliest one is rewound
    // last and its start value stands.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        item->done = false;
        if (item->tween) item->tween->Rewind();
    }
}

void TweenData::MarkKilled() {
    if (!Playing()) return;
    *state = TweenState::Killed;
    onComplete = nullptr;
    for (Item& item : items) {
        if (item.tween) item.tween->MarkKilled();
    }
}

bool TweenData::Contains(const TweenData* other) const {
    if (other == this) return true;
    return std::any_of(items.begin(), items.end(),
                       [other](const Item& item) { return item.tween && item.tween->Contains(other); });
}

bool TweenData::Involves(const void* target) const {
    if (key == target) return true;
    return std::any_of(items.begin(), items.end(),
                       [target](const Item& item) { return item.tween && item.tween->Involves(target); });
}

bool TweenData::InvolvesOwner(const GameObject* object) const {
    if (owner == object) return true;
    return std::any_of(items.begin(), items.end(),
                       [object](const Item& item) { return item.tween && item.tween->InvolvesOwner(object); });
}

}  // namespace engine
