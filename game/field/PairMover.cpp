#include "game/field/PairMover.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"

namespace game {

namespace {

// Back to standing where it is, attacking and draggable, unless it has gone back to the pool.
void Release(const UnitHandle& handle) {
    if (Unit* unit = handle.Get()) unit->Unpick();
}

}  // namespace

bool PairMover::Pickable(const Game& game, const Unit& unit) {
    const auto number = static_cast<size_t>(unit.Number);
    if (number + 1 >= game.HeroProfiles.size() || game.HeroProfiles[number].CombineLock) return false;
    return unit.IsPickable();
}

void PairMover::MovePairTogether(Unit& unit1, Unit& unit2) {
    unit1.PickForAutomation();
    unit2.PickForAutomation();
    const engine::Vector3 middle = (unit1.transform().position() + unit2.transform().position()) * 0.5f;
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    engine::Tween first = tweens.Move(unit1.transform(), middle, MOVE_SECONDS).SetEase(engine::Ease::InQuad);
    engine::Tween second = tweens.Move(unit2.transform(), middle, MOVE_SECONDS).SetEase(engine::Ease::InQuad);
    const UnitHandle one = unit1.Handle();
    const UnitHandle two = unit2.Handle();
    // A hero taken away during the move (combined by a drop or another automatic combine) stops its own
    // move: its partner is then released instead of combined.
    first.OnComplete([one, second] {
        if (second.State() == engine::TweenState::Killed) Release(one);
    });
    second.OnComplete([one, two, first] {
        const bool firstArrived = first.State() == engine::TweenState::Completed;
        Unit* unit1Left = one.Get();
        Unit* unit2Left = two.Get();
        if (firstArrived && unit1Left && unit2Left) UnitGenerator::Instance->CombineUnits(*unit1Left, *unit2Left);
        Release(two);
        if (firstArrived) Release(one);
    });
}

}  // namespace game
