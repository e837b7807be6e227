#pragma once
// One hero standing on the field: it counts its attack interval, dashes to the
// monster and strikes, walks back, and can be dragged around the field and
// dropped on a hero of its own number to combine the two. Pooled: the pool
// activates it, which makes it Idle and draggable again.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/math/Vector3.h"
#include "game/field/UnitState.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct HeroProfile;

class Unit : public engine::Component, public engine::PointerHandler {
public:
    // A drop looks for partners this far above the dropped hero's position.
    static constexpr float DROP_PROBE_HEIGHT = 0.75f;
    static constexpr float ATTACK_NOISE = 0.5f;
    // Heroes lower on the field stand in front; a held hero above them all.
    static constexpr int FIELD_SORTING_ORDER = 100;
    static constexpr float SORTING_STEPS_PER_UNIT = 20;
    static constexpr int HELD_SORTING_ORDER = 1000;

    int32_t Number = 0;
    std::string Name;
    int64_t Health = 0;
    int64_t AttackPower = 0;
    float AttackTime = 0;
    float AttackSpeed = 0;
    engine::Vector3 StandingPosition{};
    float RemainAttackTime = 0;  // counts up toward the next attack
    UnitState State = UnitState::Idle;

    // Set in the unit template.
    engine::SpriteRenderer* m_spriteRenderer = nullptr;

    void AssignHeroProfile(const HeroProfile& hero);
    // Stops its movements and gives it back to the unit pool.
    void DestroyUnit();
    void DisableDrag();
    void EnableDrag();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Attack();
    void OnAttackArrived();
    void OnAttackReturned();
    void StopMovements();
    // The position held within the field: left, top, right, bottom, in that order.
    static engine::Vector3 ClampToField(engine::Vector3 position);

    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::Vector3 offset{};  // pointer minus unit position at the start of a drag
};

}  // namespace game
