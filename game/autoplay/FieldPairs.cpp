/*
 * Finds two heroes of the same number in one pass over the field. FreePair and AnyPair share that
 * search and differ only in which heroes they leave out.
 */
#include "game/autoplay/FieldPairs.h"

#include <algorithm>
#include <vector>

#include "game/core/Game.h"
#include "game/field/Unit.h"

namespace game {
namespace {

std::optional<std::pair<Unit*, Unit*>> LowestPair(const Game& game, bool freeOnly,
                                                  const std::vector<const Unit*>& skipped) {
    // An empty catalog gives -1, so every number is refused before it can index a profile.
    const int highest = static_cast<int>(game.HeroProfiles.size()) - 1;
    std::vector<Unit*> firstOfNumber(game.HeroProfiles.size(), nullptr);
    std::optional<std::pair<Unit*, Unit*>> best;
    for (Unit* unit : game.UnitList) {
        const int number = unit->Number;
        if (number < 0 || number >= highest || game.HeroProfiles[static_cast<size_t>(number)].CombineLock) continue;
        if (freeOnly && (unit->State() == UnitState::Dragging || unit->State() == UnitState::Picked)) continue;
        if (std::find(skipped.begin(), skipped.end(), unit) != skipped.end()) continue;
        Unit*& first = firstOfNumber[static_cast<size_t>(number)];
        if (!first) {
            // The first hero of a number waits here for a partner. With numbers 3, 1, 3, 1 the
            // pair of 3s is found first, then replaced by the 1s; a later pair of an equal number
            // changes nothing.
            first = unit;
        } else if (!best || number < best->first->Number) {
            best = std::pair{first, unit};
        }
    }
    return best;
}

}  // namespace

std::optional<std::pair<Unit*, Unit*>> FieldPairs::FreePair(const Game& game, const std::vector<const Unit*>& skipped) {
    return LowestPair(game, true, skipped);
}

bool FieldPairs::AnyPair(const Game& game) { return LowestPair(game, false, {}).has_value(); }

}  // namespace game
