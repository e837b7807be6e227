#pragma once
// Which heroes on the field a player could merge: two of one number that is
// neither the last of the catalog nor combine-locked.
#include <optional>
#include <utility>
#include <vector>

namespace game {

class Game;
class Unit;

class FieldPairs {
public:
    // The pair of the lowest number whose heroes are free to be dragged soon: standing or striking, but
    // neither held nor pulled by the magnet.
    // Heroes in `skipped` are passed over.
    static std::optional<std::pair<Unit*, Unit*>> FreePair(const Game& game, const std::vector<const Unit*>& skipped = {});
    // Whether any pair exists, whatever its heroes are doing.
    static bool AnyPair(const Game& game);
};

}  // namespace game
