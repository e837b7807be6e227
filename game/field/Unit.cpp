/*
 * Runs one hero through its states: Idle counts the attack timer, Attacking is the dash out and
 * back, Dragging belongs to the player and Picked to an automatic combine. FixedUpdate starts a
 * strike, and two chained moves carry it out and return the hero to Idle. The pointer handlers go
 * through Hold and Release, or end in UnitGenerator when the drop finds a partner. Whatever takes
 * the hero over must stop its moves first, because their callbacks write the state.
 */
#include "game/field/Unit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/economy/HeroProfile.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/UnitGenerator.h"
#include "game/field/UnitLook.h"
#include "game/field/UnitPrefab.h"
#include "game/field/Utility.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/SoundManager.h"

namespace game {

void Unit::Awake() { boxCollider2D = gameObject().GetComponent<engine::BoxCollider2D>(); }

void Unit::OnEnable() {
    state = UnitState::Idle;
    EnableDrag();
}

void Unit::OnDisable() {
    if (heldHero == this) heldHero = nullptr;
}

// The stats are copied, so a changed profile shows only after a new call; the level and the locks
// are read from the game's profiles when needed.
void Unit::AssignHeroProfile(const HeroProfile& hero) {
    Number = hero.Number;
    Name = hero.Name;
    Health = hero.Health;
    AttackPower = hero.AttackPower;
    AttackTime = hero.AttackTime;
    AttackSpeed = hero.AttackSpeed;
    if (m_spriteRenderer) m_spriteRenderer->sprite = ArtLibrary::HeroSprite(hero.Number);
    if (m_look) m_look->ShowNumber(hero.Number);
}

void Unit::DestroyUnit() {
    // A hero already idle in the pool is left alone, so a second call neither bumps the generation
    // nor queues it twice.
    if (ComponentPoolManager::Instance->UnitPool.Holds(*this)) return;
    StopMovements();
    StopAllRoutines();
    // From here on, handles taken earlier no longer match, so code that waited across a move sees
    // that the hero is gone.
    ++generation;
    ComponentPoolManager::Instance->UnitPool.Return(*this);
}

void Unit::DisableDrag() {
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
}

void Unit::EnableDrag() {
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
}

bool Unit::Hold() {
    // A dashing hero cannot be held; its strike runs to the end first.
    if (state != UnitState::Idle) return false;
    state = UnitState::Dragging;
    heldHero = this;
    DisableDrag();
    // A spawn jump or a reorder move ends where it is.
    StopMovements();
    return true;
}

void Unit::Release() {
    if (state != UnitState::Dragging) return;
    state = UnitState::Idle;
    if (heldHero == this) heldHero = nullptr;
    // The next dash returns to StandingPosition; without this the hero would walk back to where it
    // was picked up.
    StandingPosition = transform().position();
    EnableDrag();
}

bool Unit::PickForAutomation() {
    if (!IsPickable()) return false;
    // A hero may be taken in mid-dash. Its move must end here, or the arrival would still strike
    // and the return would set it Idle while it is picked.
    StopMovements();
    DisableDrag();
    state = UnitState::Picked;
    return true;
}

void Unit::Unpick() {
    if (state != UnitState::Picked) return;
    state = UnitState::Idle;
    StandingPosition = transform().position();
    EnableDrag();
}

// Works from any state, unlike Release and Unpick, and leaves StandingPosition as it was, so a
// caller that moves the hero must set it.
void Unit::StandStill() {
    StopMovements();
    state = UnitState::Idle;
    if (heldHero == this) heldHero = nullptr;
    EnableDrag();
}

void Unit::FixedUpdate() {
    if (state != UnitState::Idle) return;
    const Game& game = *Game::Instance;
    RemainAttackTime += engine::Time::FixedDeltaTime();
    const HeroProfile& hero = game.HeroProfiles[static_cast<size_t>(Number)];
    const float interval = Game::AttackTimeWithUnitLevel(hero.Level, AttackTime);
    if (RemainAttackTime >= interval) {
        // A locked hero keeps cycling its timer without striking.
        if (!hero.AttackingLock) Attack();
        // Subtracting keeps the overshoot: at an interval of 1.0 a timer of 1.02 goes on from
        // 0.02, so the average rate holds. The interval is spent even when there was no monster to
        // strike.
        RemainAttackTime -= interval;
    }
    transform().SetPosition(ClampToField(transform().position()));
}

void Unit::LateUpdate() {
    if (!m_spriteRenderer) return;
    // Lower means in front: y = 1.5 gives 100 - 30 = 70, y = -1 gives 100 + 20 = 120.
    const int order = state == UnitState::Dragging
                          ? HELD_SORTING_ORDER
                          : FIELD_SORTING_ORDER - static_cast<int>(std::lround(transform().position().y * SORTING_STEPS_PER_UNIT));
    m_spriteRenderer->sortingOrder = order;
    if (m_look) m_look->Arrange(order);
    // The hero drawn in front is the one a press finds.
    if (boxCollider2D) boxCollider2D->sortingOrder = order;
}

void Unit::Attack() {
    if (!EnemyGenerator::Instance->CurrentEnemy || state != UnitState::Idle) return;
    state = UnitState::Attacking;
    const engine::Vector3 target = Utility::Vector3Noised(Game::Instance->EnemyLocation->position(), ATTACK_NOISE);
    // AttackSpeed is the duration of the whole trip, half out and half back, so a larger value
    // means a slower dash.
    engine::TweenManager::Instance()
        .Move(transform(), target, AttackSpeed * 0.5f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([this] { OnAttackArrived(); });
}

void Unit::OnAttackArrived() {
    SoundManager::Instance->PlayAttackSound();
    // The hit counts on arrival, so a dash stopped on the way deals no damage.
    Game::Instance->ApplyAttack(*this);
    engine::TweenManager::Instance()
        .Move(transform(), StandingPosition, AttackSpeed * 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { OnAttackReturned(); });
}

void Unit::OnAttackReturned() { state = UnitState::Idle; }

void Unit::StopMovements() { engine::TweenManager::Instance().KillAll(gameObject()); }

// Right and bottom are applied last and would win if the bounds ever crossed.
engine::Vector3 Unit::ClampToField(engine::Vector3 position) {
    const Game& game = *Game::Instance;
    float x = position.x;
    float y = position.y;
    x = std::max(x, game.UnitAreaLeft);
    y = std::min(y, game.UnitAreaTop);
    x = std::min(x, game.UnitAreaRight);
    y = std::max(y, game.UnitAreaBottom);
    return {x, y, position.z};
}

void Unit::OnPointerDown(const engine::PointerEvent& /*event*/) { SoundManager::Instance->PlayUnitPickSound(); }

void Unit::OnBeginDrag(const engine::PointerEvent& event) {
    if (!Hold()) return;
    // Keeps the grabbed point under the finger: a hero at x = 1 pressed at 1.2 stands at 2.8 when
    // the pointer reaches 3.
    offset = event.pressWorldPosition - transform().position();
}

void Unit::OnDrag(const engine::PointerEvent& event) {
    if (state != UnitState::Dragging) return;
    const engine::Vector3 held = ClampToField(event.worldPosition - offset);
    transform().SetPosition({held.x, held.y, transform().position().z});
}

// A gesture that did not start as a hold (the hero was dashing or picked) ends without touching it.
void Unit::OnEndDrag(const engine::PointerEvent& event) {
    if (state != UnitState::Dragging) return;
    const engine::Vector3 position = transform().position();
    StandingPosition = position;
    // Where the hero's body or the finger lands on another hero's body counts as a drop on it.
    Unit* partner = FindDropPartner({position.x, position.y + UnitPrefab::HIT_HEIGHT * 0.5f, 0});
    if (!partner) partner = FindDropPartner(event.worldPosition);
    // Without a partner, the body point is tested again for any collider, so a drop on a hero of
    // another number also counts as a miss, while one on empty ground does not.
    const bool landedOnHero = partner || !engine::Physics2D::OverlapPointAll(
                                             {position.x, position.y + UnitPrefab::HIT_HEIGHT * 0.5f}).empty();
    if (!partner || Game::Instance->HeroProfiles[static_cast<size_t>(Number)].CombineLock) {
        Release();
        if (landedOnHero) ShowMissedDrop();
        return;
    }
    // A combine returns this hero to the pool; only a refused one is still ours to release.
    const UnitHandle self = Handle();
    UnitGenerator::Instance->CombineUnits(*this, *partner);
    // The handle, not this, tells the outcome: it yields nothing once the combine has sent the
    // hero back to the pool.
    if (Unit* refused = self.Get()) {
        refused->Release();
        refused->ShowMissedDrop();
    }
}

Unit* Unit::FindDropPartner(engine::Vector3 dropped) const {
    Unit* nearest = nullptr;
    float nearestDistance = 0;
    for (engine::BoxCollider2D* hit : engine::Physics2D::OverlapPointAll({dropped.x, dropped.y})) {
        Unit* other = hit->gameObject().GetComponent<Unit>();
        if (!other || other == this || other->Number != Number) continue;
        // Measured from the held hero's own position, not from the tested point, so both searches
        // in OnEndDrag rank candidates alike.
        const float distance = engine::Vector3::Distance(other->transform().position(), transform().position());
        if (!nearest || distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Unit::ShowMissedDrop() {
    if (m_look) m_look->PlayMiss();
}

}  // namespace game
