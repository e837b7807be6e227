#include "game/field/PairMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"

namespace game {

namespace {

// Back to standing where it is, attacking and draggable.
void Release(Unit& unit) {
    if (!Game::Instance->IsOnField(unit) || unit.State != UnitState::Dragging) return;
    unit.State = UnitState::Idle;
    unit.EnableDrag();
    unit.StandingPosition = unit.transform().position();
}

}  // namespace

bool PairMover::Pickable(const Game& game, const Unit& unit) {
    const auto number = static_cast<size_t>(unit.Number);
    if (number + 1 >= game.HeroProfiles.size() || game.HeroProfiles[number].CombineLock) return false;
    return unit.State != UnitState::Dragging;
}

void PairMover::MovePairTogether(Unit& unit1, Unit& unit2) {
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    for (Unit* picked : {&unit1, &unit2}) {
        // A dash or a spawn jump ends where it is, without its completion.
        tweens.KillAll(picked->gameObject());
        picked->DisableDrag();
        picked->State = UnitState::Dragging;
    }
    const engine::Vector3 middle = (unit1.transform().position() + unit2.transform().position()) * 0.5f;
    engine::Tween first = tweens.Move(unit1.transform(), middle, MOVE_SECONDS).SetEase(engine::Ease::InQuad);
    engine::Tween second = tweens.Move(unit2.transform(), middle, MOVE_SECONDS).SetEase(engine::Ease::InQuad);
    // A hero taken away during the move (combined by a drop or another automatic combine) stops its own
    // move: its partner is then released instead of combined.
    first.OnComplete([&unit1, second] {
        if (second.State() == engine::TweenState::Killed) Release(unit1);
    });
    second.OnComplete([&unit1, &unit2, first] {
        const bool firstArrived = first.State() == engine::TweenState::Completed;
        if (firstArrived) UnitGenerator::Instance->CombineUnits(unit1, unit2);
        Release(unit2);
        if (firstArrived) Release(unit1);
    });
}

}  // namespace game
