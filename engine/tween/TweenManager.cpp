/*
 * Creates tweens, advances the top-level ones once per frame and removes those that have ended.
 * The factory methods store a starter that reads the start value only when the tween begins, then
 * returns an applier that sets the interpolated value. Killing only marks a tween; OnAfterUpdate
 * erases it from the list later, so callbacks can kill or add tweens during the pass. Nested
 * tweens are skipped throughout, because their sequence plays them and answers for them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Frames of 1/60 s summed in floats fall a hair short of round durations.
constexpr double END_TOLERANCE = 1e-6;

}  // namespace

TweenManager::TweenManager() { instance_ = this; }

TweenManager::~TweenManager() {
    // Only the registered manager clears the pointer, so destroying an older one leaves a newer
    // one in place.
    if (instance_ == this) instance_ = nullptr;
}

// Looks for a cached manager, then one already in the engine, and adds one as a last resort; the
// constructor then registers it.
TweenManager& TweenManager::Instance() {
    if (instance_) return *instance_;
    Engine& engine = Engine::Instance();
    if (auto* found = engine.GetSystem<TweenManager>()) return *(instance_ = found);
    return engine.AddSystem<TweenManager>();
}

// A negative duration becomes 0, and such a tween shows its end value on its first render after
// the delay.
Tween TweenManager::Add(GameObject* owner, const void* key, float duration, TweenData::Starter starter) {
    auto data = std::make_shared<TweenData>();
    data->owner = owner;
    data->key = key;
    data->duration = std::max(duration, 0.0f);
    data->starter = std::move(starter);
    tweens_.push_back(data);
    return Tween(data);
}

Tween TweenManager::Move(Transform& transform, Vector3 to, float duration) {
    // The lambdas hold the transform by reference. Passing its game object as the owner lets
    // OnObjectDestroyed kill the tween before a later frame would use that reference.
    return Add(&transform.gameObject(), &transform, duration, [&transform, to] {
        const Vector3 from = transform.position();
        return TweenData::Applier([&transform, from, to](float p) { transform.SetPosition(Vector3::Lerp(from, to, p)); });
    });
}

Tween TweenManager::LocalMove(Transform& transform, Vector3 to, float duration) {
    return Add(&transform.gameObject(), &transform, duration, [&transform, to] {
        const Vector3 from = transform.localPosition();
        return TweenData::Applier(
            [&transform, from, to](float p) { transform.SetLocalPosition(Vector3::Lerp(from, to, p)); });
    });
}

Tween TweenManager::Jump(Transform& transform, Vector3 to, float height, int jumps, float duration) {
    const int count = std::max(jumps, 1);
    return Add(&transform.gameObject(), &transform, duration, [&transform, to, height, count] {
        const Vector3 from = transform.position();
        return TweenData::Applier([&transform, from, to, height, count](float p) {
            // Each arc is a parabola over its share of the progress, peaking at `height`.
            const float scaled = p * static_cast<float>(count);
            // The fractional part is the place within the current arc. With 2 jumps, p = 0.25
            // gives scaled = 0.5 and arc = 0.5, so the lift is height * 4 * 0.25 = height, the
            // peak.
            const float arc = p >= 1 ? 0 : scaled - std::floor(scaled);
            Vector3 position = Vector3::Lerp(from, to, p);
            position.y += height * 4 * arc * (1 - arc);
            transform.SetPosition(position);
        });
    });
}

Tween TweenManager::Scale(Transform& transform, Vector3 to, float duration) {
    return Add(&transform.gameObject(), &transform, duration, [&transform, to] {
        const Vector3 from = transform.localScale();
        return TweenData::Applier([&transform, from, to](float p) { transform.SetLocalScale(Vector3::Lerp(from, to, p)); });
    });
}

Tween TweenManager::ScaleAxis(Transform& transform, Axis axis, float to, float duration) {
    return Add(&transform.gameObject(), &transform, duration, [&transform, axis, to] {
        auto component = [axis](Vector3& v) -> float& { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; };
        Vector3 start = transform.localScale();
        const float from = component(start);
        return TweenData::Applier([&transform, component, from, to](float p) {
            // Reads the current scale each time and replaces one component, so tweens on different
            // axes of the same transform can run together.
            Vector3 scale = transform.localScale();
            component(scale) = Interpolate(from, to, p);
            transform.SetLocalScale(scale);
        });
    });
}

Tween TweenManager::RotateZ(Transform& transform, float degrees, float duration) {
    return Add(&transform.gameObject(), &transform, duration, [&transform, degrees] {
        const float from = transform.localRotationZ();
        return TweenData::Applier(
            [&transform, from, degrees](float p) { transform.SetLocalRotationZ(Interpolate(from, degrees, p)); });
    });
}

Sequence TweenManager::CreateSequence(GameObject* owner, const void* key) {
    auto data = std::make_shared<TweenData>();
    data->owner = owner;
    data->key = key;
    data->isSequence = true;
    tweens_.push_back(data);
    return Sequence(data);
}

template <typename Match>
int TweenManager::KillWhere(Match match) {
    int killed = 0;
    for (const auto& tween : tweens_) {
        // A nested tween isn't matched by itself: match searches a sequence's children, so the
        // whole sequence is killed and counted as one.
        if (tween->Playing() && !tween->nested && match(*tween)) {
            tween->MarkKilled();
            ++killed;
        }
    }
    return killed;
}

int TweenManager::Kill(const void* key) {
    // A null key would otherwise match every tween or sequence that was created with a null key.
    if (!key) return 0;
    return KillWhere([key](const TweenData& tween) { return tween.Involves(key); });
}

int TweenManager::KillAll(const GameObject& owner) {
    return KillWhere([&owner](const TweenData& tween) { return tween.InvolvesOwner(&owner); });
}

bool TweenManager::IsTweening(const void* key) const {
    return key && std::any_of(tweens_.begin(), tweens_.end(), [key](const auto& tween) {
               return tween->Playing() && !tween->nested && tween->Involves(key);
           });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& tween) { return tween->Playing() && !tween->nested; }));
}

void TweenManager::OnAfterUpdate(float deltaTime) {
    // Tweens added by callbacks during the pass wait for the next frame; the
    // list may grow meanwhile, but each tween stays where it is on the heap.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenData& tween = *tweens_[i];
        if (tween.Playing() && !tween.nested) Advance(tween, deltaTime);
    }
    // A nested tween leaves this list but lives on through the shared pointer in its sequence's
    // item.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->Playing() || tween->nested; });
}

void TweenManager::Advance(TweenData& tween, float deltaTime) {
    tween.elapsed += deltaTime;
    const double span = tween.Span();
    // An endless tween has an infinite span, so this is never true for it.
    const bool ends = tween.elapsed + END_TOLERANCE >= span;
    // The last render uses the exact span, so the value lands on its end rather than slightly
    // before or past it.
    tween.Render(ends ? span : tween.elapsed);
    // An applier or a sequence callback may have killed the tween during Render; it then stays
    // Killed and its completion doesn't run.
    if (!ends || !tween.Playing()) return;
    *tween.state = TweenState::Completed;
    // The state is already Completed here, so a completion that kills by the same key leaves this
    // tween alone. Moving the callback out first also keeps it from running twice.
    if (auto completion = std::exchange(tween.onComplete, nullptr)) completion();
}

// Also kills a sequence owned by another object if one of its children belongs to the destroyed
// one.
void TweenManager::OnObjectDestroyed(GameObject& object) {
    KillWhere([&object](const TweenData& tween) { return tween.InvolvesOwner(&object); });
}

}  // namespace engine
