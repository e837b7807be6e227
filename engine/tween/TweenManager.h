#pragma once
// Owns and advances every tween, once per frame after Update and the routines,
// with the frame's game time. Tweens belong to an owner object and a target
// key (transform tweens: the object and its Transform): Kill(key) and
// KillAll(object) stop them without their completions, and a destroyed owner
// takes its tweens (and the sequences holding them) along. Completions may
// start or kill tweens; tweens started inside a pass begin with the next frame.
//
// Reached through Instance(); add it to the engine with
// engine.AddSystem<TweenManager>().
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class TweenManager : public EngineSystem {
public:
    enum class Axis { X, Y, Z };

    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager; one is added to it if the engine has none.
    static TweenManager& Instance();

    // World position.
    Tween Move(Transform& transform, Vector3 to, float duration);
    Tween LocalMove(Transform& transform, Vector3 to, float duration);
    // To a world position in `jumps` arcs of `height` world units above the straight path.
    Tween Jump(Transform& transform, Vector3 to, float height, int jumps, float duration);
    // Local scale, whole or one axis.
    Tween Scale(Transform& transform, Vector3 to, float duration);
    Tween ScaleAxis(Transform& transform, Axis axis, float to, float duration);
    // Local rotation about z, in degrees.
    Tween RotateZ(Transform& transform, float degrees, float duration);

    // Any float, Vector2, Vector3 or Color reached by a getter and a setter,
    // e.g. an interface element's anchored position or colour. `owner` ties
    // its life to an object; with no owner, getter and setter must outlive it.
    template <typename T>
    Tween To(GameObject* owner, const void* key, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T to, float duration) {
        return Add(owner, key, duration, [getter = std::move(getter), setter = std::move(setter), to] {
            const T from = getter();
            return TweenData::Applier([setter, from, to](float p) { setter(Interpolate(from, to, p)); });
        });
    }

    // An empty timeline; its owner and key (optional) tie it to an object as for To.
    Sequence CreateSequence(GameObject* owner = nullptr, const void* key = nullptr);

    // Stop, without completions, every tween with this key or with this owner
    // (and every sequence holding one); the count stopped.
    int Kill(const void* key);
    int KillAll(const GameObject& owner);
    // An object given as the target means all of its tweens, as KillAll does.
    int Kill(const GameObject* owner) { return owner ? KillAll(*owner) : 0; }
    bool IsTweening(const void* key) const;
    int ActiveCount() const;

    void OnAfterUpdate(float deltaTime) override;
    void OnObjectDestroyed(GameObject& object) override;

private:
    static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
    static Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
    static Color Interpolate(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

    Tween Add(GameObject* owner, const void* key, float duration, TweenData::Starter starter);
    void Advance(TweenData& tween, float deltaTime);
    template <typename Match>
    int KillWhere(Match match);

    static inline TweenManager* instance_ = nullptr;
    // Top-level tweens in the order added; ended and nested ones leave after each pass.
    std::vector<std::shared_ptr<TweenData>> tweens_;
};

}  // namespace engine
