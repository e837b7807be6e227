#pragma once
// One hero standing on the field: it counts its attack interval, dashes to the
// monster and strikes, walks back, and can be dragged around the field and
// dropped on a hero of its own number to combine the two. Pooled: the pool
// activates it, which makes it Idle and draggable again.
//
// Its state changes only through the named transitions below, so that no
// touch, move or automatic combine can make its attack timer run while it is
// away from its place.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/math/Vector3.h"
#include "game/field/UnitHandle.h"
#include "game/field/UnitState.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct HeroProfile;
class UnitLook;

class Unit : public engine::Component, public engine::PointerHandler {
public:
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

    // Set in the unit template.
    engine::SpriteRenderer* m_spriteRenderer = nullptr;
    UnitLook* m_look = nullptr;

    // The hero the player holds now, if any.
    static const Unit* HeldHero() { return heldHero; }

    UnitState State() const { return state; }
    // Bumped each time the hero goes back to the pool; UnitHandle compares it.
    uint32_t Generation() const { return generation; }
    UnitHandle Handle() { return UnitHandle(*this); }

    void AssignHeroProfile(const HeroProfile& hero);
    // Stops its movements and routines and gives it back to the unit pool; nothing may use it afterwards.
    void DestroyUnit();
    void DisableDrag();
    void EnableDrag();

    // The player takes it (only a standing hero): its movement stops where it is, drops cannot find it.
    bool Hold();
    // The player lets go of a held hero: it stands where it is.
    void Release();
    // Whether an automatic combine may take it: not while the player holds it or another combine has it.
    bool IsPickable() const { return state == UnitState::Idle || state == UnitState::Attacking; }
    // An automatic combine takes it: a dash ends unstruck, drops cannot find it, the timer waits.
    bool PickForAutomation();
    // The automatic combine lets go of it without combining: it stands where it is.
    void Unpick();
    // Whatever it was doing ends here (the reorder): standing, draggable, its moves stopped.
    void StandStill();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Attack();
    void OnAttackArrived();
    void OnAttackReturned();
    void StopMovements();
    // The position held within the field: left, top, right, bottom, in that order.
    static engine::Vector3 ClampToField(engine::Vector3 position);

    // A drop on another hero that merged nothing shows it on the dropped hero.
    void ShowMissedDrop();
    // The hero of this number whose body the drop lands on, nearest first; null if none.
    Unit* FindDropPartner(engine::Vector3 dropped) const;

    static inline const Unit* heldHero = nullptr;
    UnitState state = UnitState::Idle;
    uint32_t generation = 0;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::Vector3 offset{};  // pointer minus unit position at the start of a drag
};

}  // namespace game
